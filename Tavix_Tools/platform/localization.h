#pragma once
// Text lookup. Every text the user sees is a dotted key ("riskForm.building") looked up in the
// string tables of the interface language: Resources/i18n/<lang>.lproj/<Table>.<part>.ts, built
// into the binary. Two tables per language: the default table "Localizable" and "risk".

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavix {

// Marks a literal text key wherever it is not written inside the lookup call itself: a key stored and
// looked up later (a catalogue title, a sidebar entry), one of two keys chosen by a condition, a key
// handed on as a `const char*`. The check of the string tables then finds it in the sources like a
// direct lookup; the marker changes nothing at run time. A direct lookup needs no marker:
// localizedString("text.name").
constexpr const char* textKey(const char* key)
{
    return key;
}

// The text of a key in the interface language chosen in the preferences (setting "language").
// When the setting is missing it is taken from the system language ("ru" or "uk", else "ru") and
// stored at once. The default table is asked first; when it gives back the key itself, the table
// "risk"; a key that neither holds comes back unchanged. The setting is read at every call.
QString localizedString(const QString& key);
// The same for a literal key, the one way a lookup of one is written: localizedString("text.name")
// (scripts/check_text_lookups.py keeps it so).
inline QString localizedString(const char* key)
{
    return localizedString(QString::fromUtf8(key));
}

// The text of a key in the default table of the system language (Russian when the system speaks
// neither Russian nor Ukrainian); the lookup of texts that do not follow the setting.
QString systemLocalizedString(const QString& key);
// The same for a literal key: systemLocalizedString("menu.file").
inline QString systemLocalizedString(const char* key)
{
    return systemLocalizedString(QString::fromUtf8(key));
}

// The text of a counted key for the count n, in the plural form the language gives that count
// (Russian and Ukrainian have three: 1 запись, 2 записи, 5 записей, 21 запись, 11 записей), with
// every %n replaced by n. The table's message holds the forms (numerus="yes"); a key without forms
// gives its one text, %n replaced all the same. Looked up as localizedString(key) looks it up.
QString localizedString(const QString& key, qint64 n);
// The same for a literal key: localizedString("reader.count.entries", n).
inline QString localizedString(const char* key, qint64 n)
{
    return localizedString(QString::fromUtf8(key), n);
}
// The plural form for n in the default table of the system language, as systemLocalizedString.
QString systemLocalizedString(const QString& key, qint64 n);
// The same for a literal key: systemLocalizedString("reader.count.entries", n).
inline QString systemLocalizedString(const char* key, qint64 n)
{
    return systemLocalizedString(QString::fromUtf8(key), n);
}

// Which of the two lookups a text is made with, where a caller chooses: the interface language
// chosen in the preferences (localizedString), or the system's language (systemLocalizedString).
enum class TextLookup { interfaceLanguage, systemLanguage };
// The text of a key by the lookup the caller chose.
QString lookUp(TextLookup lookup, const QString& key);

// The interface language: "ru" or "uk" (stores it when missing, as localizedString does).
QString interfaceLanguage();

// Qt's own texts (file dialogs, the buttons of message boxes, the context menu of a line edit) in
// `language` ("ru" or "uk"), from the qtbase translations that come with the system's Qt; they
// replace those of an earlier call and reach the dialogs made afterwards. The default locale
// follows, so that what Qt looks up by it as a dialog shows (the file types of a file dialog) speaks
// the language as well; another language gives the system's locale back. The types a file dialog
// names a folder and a drive, which those translations lack for Qt 6, come from the program's own
// texts. False, and Qt's English texts, when the system has no translation for the language.
bool useQtTranslations(const QString& language);

// One of Qt's own texts (`source` of `context`, as Qt's sources word it) in the language of
// systemLocalizedString(), from the same qtbase translations, consulted without being installed:
// for the buttons of a box that speaks the system's language while Qt speaks the interface's. The
// source itself when the system has no translation of it.
QString systemQtText(const char* context, const char* source);

// The language code of the system locale, e.g. "ru", "uk", "en"; empty when there is none.
QString systemLanguageCode();
// The language the texts of the system's language are worded in: the system's when the program
// speaks it, else Russian ("ru" or "uk").
QString systemTextLanguage();
// The languages the program speaks.
QStringList programLanguages();

// What `word` gives while the texts of the system's language (systemLocalizedString, systemQtText,
// TextLookup::systemLanguage) are worded in `language`, as if the system spoke it: a start words
// what the running copy shows in each language that copy may speak, before it knows which. The
// language worded before comes back after.
QString wordedInSystemLanguage(const QString& language, const std::function<QString()>& word);
// Tests pretend another system language; none restores the real one.
void setSystemLanguageForTesting(std::optional<QString> code);

// The text of a key in one table of one language ("Localizable" or "risk"), or none when that
// table has no entry. An unknown language has no tables.
std::optional<QString> tableText(const QString& language, const QString& table, const QString& key);

// The text of a key in a language, as localizedString looks it up but without the setting.
QString lookupText(const QString& language, const QString& key);
// The plural form of a counted key for n in a language, %n replaced, as localizedString(key, n)
// looks it up but without the setting.
QString lookupText(const QString& language, const QString& key, qint64 n);

// A moment as the boxes show it (when a lock was taken, when a copy was made): the local day and
// minute, written alike in either language.
QString shownMoment(const QDateTime& time);

} // namespace tavix
