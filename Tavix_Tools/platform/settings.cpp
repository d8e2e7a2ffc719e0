#include "platform/settings.h"

#include "platform/console.h"
#include "platform/accessResults.h"
#include "platform/diskDoor.h"
#include "platform/fileAccess.h"
#include "platform/localization.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSettings>

#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <tuple>
#include <utility>
#include <unistd.h>

namespace tavix::settings {

namespace {
// The file's own stamp, as the system gives it: which file (a write puts a new one at the name) and
// when and how long. A QDateTime of it would be made in local time, which reads the time zone again
// at every look.
using Stamp = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t>;

Stamp stampOf(const QByteArray& fileName)
{
    struct stat file {};
    if (::stat(fileName.constData(), &file) != 0)
        return {-1, -1, -1, -1, -1};
    return {std::int64_t(file.st_dev), std::int64_t(file.st_ino), std::int64_t(file.st_mtim.tv_sec),
            std::int64_t(file.st_mtim.tv_nsec), std::int64_t(file.st_size)};
}

// The settings are kept in the INI text of QSettings, which the program has always written and the
// user's files hold; QSettings names the file (the tests point it at a folder of their own) but
// neither reads nor writes it: its writes follow whatever stands at the name, and its readers in one
// process share a copy that trusts a file's time to a millisecond.

// A key as the text writes it: a group's "/" as "\", what is no letter, digit, "_", "-" or "." as
// %XX or %UXXXX.
QByteArray escapedKey(const QString& key)
{
    QByteArray text;
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/')
            text += '\\';
        else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'
                 || c == u'-' || c == u'.')
            text += char(c);
        else if (c <= 0xff)
            text += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        else
            text += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
    }
    return text;
}

QString unescapedKey(const QByteArray& text)
{
    QString key;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        bool ok = false;
        if (c == '\\') {
            key += QLatin1Char('/');
        } else if (c == '%' && i + 5 < text.size() && text[i + 1] == 'U') {
            const uint code = text.mid(i + 2, 4).toUInt(&ok, 16);
            key += ok ? QChar(char16_t(code)) : QChar(u'%');
            i += ok ? 5 : 0;
        } else if (c == '%' && i + 2 < text.size()) {
            const uint code = text.mid(i + 1, 2).toUInt(&ok, 16);
            key += ok ? QChar(char16_t(code)) : QChar(u'%');
            i += ok ? 2 : 0;
        } else {
            key += QLatin1Char(c);
        }
    }
    return key;
}

bool isHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A text as the INI text writes a value: a leading "@" doubled (one marks a value of another type),
// the controls, quotes and backslashes escaped, in quotes where a comma would make a list of it or
// its spaces at either end would be lost.
QByteArray escapedValue(const QString& value)
{
    const QString text = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    QByteArray bytes;
    bool quoted = text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' '));
    // After "\x" and its digits a hex digit would read as one more of them: it is escaped too.
    bool afterHex = false;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == u';' || c == u',' || c == u'=')
            quoted = true;
        if (c < 0x20 || c == 0x7f || (afterHex && isHexDigit(c))) {
            bytes += "\\x" + QByteArray::number(c, 16);
            afterHex = true;
            continue;
        }
        afterHex = false;
        if (c == u'"' || c == u'\\')
            bytes += '\\';
        bytes += QString(qc).toUtf8();
    }
    return quoted ? '"' + bytes + '"' : bytes;
}

// The text a value holds, or none where it holds no text: a list (a comma outside quotes) or a
// value of another type ("@Variant(...)" and the like).
std::optional<QString> unescapedValue(const QByteArray& text)
{
    QByteArray bytes;
    bool inQuotes = false;
    qsizetype keep = 0;
    qsizetype i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inQuotes = !inQuotes;
            keep = bytes.size();
        } else if (c == ',' && !inQuotes) {
            return std::nullopt;
        } else if (c == '\\' && i + 1 < text.size()) {
            const char e = text[++i];
            static const QByteArray plain = "abfnrtv";
            static const QByteArray meant = "\a\b\f\n\r\t\v";
            if (plain.contains(e)) {
                bytes += meant[plain.indexOf(e)];
            } else if (e == 'x') {
                uint code = 0;
                while (i + 1 < text.size() && isHexDigit(char16_t(text[i + 1])))
                    code = code * 16 + uint(QByteArray(1, text[++i]).toUInt(nullptr, 16));
                bytes += QString(QChar(char16_t(code))).toUtf8();
            } else if (e >= '0' && e <= '7') {
                uint code = uint(e - '0');
                for (int digits = 1; digits < 3 && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '7';
                     ++digits)
                    code = code * 8 + uint(text[++i] - '0');
                bytes += QString(QChar(char16_t(code))).toUtf8();
            } else {
                bytes += e;
            }
            keep = bytes.size();
        } else {
            bytes += c;
            if (inQuotes || (c != ' ' && c != '\t'))
                keep = bytes.size();
        }
    }
    const QString value = QString::fromUtf8(bytes.left(keep));
    if (value.startsWith(QLatin1String("@@")))
        return value.mid(1);
    if (value.startsWith(QLatin1Char('@')))
        return std::nullopt;
    return value;
}

// A line of the text: the full key it sets (its group's name before a "/"), or none for a group's
// heading, a comment or a blank line. `group` is the heading's group from then on.
std::optional<QString> keyOfLine(const QByteArray& line, QString& group)
{
    const QByteArray trimmed = line.trimmed();
    if (trimmed.startsWith('[') && trimmed.contains(']')) {
        group = unescapedKey(trimmed.mid(1, trimmed.indexOf(']') - 1));
        // [General] holds the keys of no group; a group of that name is written [%General].
        if (group == QLatin1String("General") && !trimmed.startsWith("[%"))
            group.clear();
        return std::nullopt;
    }
    const qsizetype equals = trimmed.indexOf('=');
    if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#') || equals <= 0)
        return std::nullopt;
    const QString key = unescapedKey(trimmed.left(equals).trimmed());
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
}

QHash<QString, QString> textsOf(const QByteArray& bytes)
{
    QHash<QString, QString> texts;
    QString group;
    for (const QByteArray& line : bytes.split('\n')) {
        const std::optional<QString> key = keyOfLine(line, group);
        if (!key)
            continue;
        if (std::optional<QString> value = unescapedValue(line.mid(line.indexOf('=') + 1).trimmed()))
            texts.insert(*key, *value);
        else
            texts.remove(*key);
    }
    return texts;
}

// The file's bytes, read without following a link put at its name; empty where there is none.
QByteArray bytesOf(const QString& fileName)
{
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    return file.readAll();
}

// The one reader of the process, with the texts the file held when last read. The reader looks at
// the file's stamp once per turn of the event loop (a page shown looks up thousands of texts in one
// turn, and a stat for each was a sixth of its time) and reads the file again when it changed; what
// this process writes counts at once. A change of language made elsewhere counts from the next
// turn on; without an application object (no loop to turn) the file is looked at for every read.
struct Reader {
    QString fileName;
    std::optional<Stamp> seen;
    QHash<QString, QString> texts;
    bool lookedThisTurn = false;
};

Reader& reader()
{
    static Reader kept;
    // Gone with the application object that the looks of a turn are posted to: a new one, a fresh look.
    static QPointer<QCoreApplication> application;
    if (kept.fileName.isEmpty() || application != QCoreApplication::instance()) {
        kept = Reader{QSettings().fileName(), std::nullopt, {}, false};
        application = QCoreApplication::instance();
    }
    if (kept.lookedThisTurn)
        return kept;
    const Stamp stamp = stampOf(QFile::encodeName(kept.fileName));
    if (stamp != kept.seen) {
        kept.texts = textsOf(bytesOf(kept.fileName));
        kept.seen = stamp;
    }
    if (QCoreApplication::instance()) {
        kept.lookedThisTurn = true;
        // A call posted now is delivered at the loop's next pass over its events, not in this one.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { reader().lookedThisTurn = false; }, Qt::QueuedConnection);
    }
    return kept;
}

bool writeText(const Reader& kept, const QByteArray& bytes);

// Puts `value` at `key` (none: takes the key away) in the file's text, every other line as it was.
void write(const QString& key, const std::optional<QString>& value)
{
    Reader& kept = reader();
    const QString fileName = kept.fileName;
    QByteArrayList lines = bytesOf(fileName).split('\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    // A key of a group goes under the group's heading, one of none under [General].
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    const QString keyGroup = slash < 0 ? QString() : key.left(slash);
    const QByteArray heading = slash < 0 ? QByteArray("[General]") : '[' + escapedKey(keyGroup) + ']';
    QString group;
    qsizetype headed = -1;
    for (qsizetype i = 0; i < lines.size();) {
        const std::optional<QString> lineKey = keyOfLine(lines[i], group);
        if (headed < 0 && lines[i].trimmed().startsWith('[') && group == keyGroup)
            headed = i;
        if (lineKey == key)
            lines.removeAt(i);
        else
            ++i;
    }
    if (value) {
        const QByteArray line = escapedKey(slash < 0 ? key : key.mid(slash + 1)) + '=' + escapedValue(*value);
        if (headed >= 0) {
            lines.insert(headed + 1, line);
        } else if (slash < 0) {
            QByteArrayList first{heading, line};
            if (!lines.isEmpty())
                first << QByteArray();
            lines = first + lines;
        } else {
            lines << QByteArray() << heading << line;
        }
    }
    // What another copy of the program wrote meanwhile is in the text too: the reader takes it all.
    // A change the disk would not take still counts in this process: the interface language found
    // at the first lookup is kept so, and not written again for every text looked up.
    const QByteArray bytes = lines.join('\n') + '\n';
    if (writeText(kept, bytes)) {
        kept.texts = textsOf(bytes);
        kept.seen = stampOf(QFile::encodeName(fileName));
    } else if (value) {
        kept.texts.insert(key, *value);
    } else {
        kept.texts.remove(key);
    }
}

// Writes the whole text through the door of the settings folder: the folder the user's alone (0700)
// and the file too (0600) whatever the umask, written as a temporary renamed over the name, never
// through what stands there. A failure is told on the console.
bool writeText(const Reader& kept, const QByteArray& bytes)
{
    const QString& fileName = kept.fileName;
    const QFileInfo file(fileName);
    const DiskDoor folder = DiskDoor::ownPlaceClosingOld(file.absolutePath());
    const FileAccess written = folder.isOpen() ? folder.writeWhole(QFile::encodeName(file.fileName()), bytes)
                                               : failed<FileAccess>(FileAccess::Status::cannotWrite, folder.error());
    if (!written.ok()) {
        // Told once: every later change would meet the same folder.
        static bool told = false;
        const QString where = folder.refusal() ? folder.refusal()->path : fileName;
        if (!std::exchange(told, true))
            printError(failureText(textKey("settings.notWritten"), where, written, TextLookup::systemLanguage));
        return false;
    }
    return true;
}
} // namespace

std::optional<QString> string(const QString& key)
{
    const Reader& kept = reader();
    const auto found = kept.texts.constFind(key);
    if (found == kept.texts.cend())
        return std::nullopt;
    return *found;
}

void setString(const QString& key, const QString& value)
{
    write(key, value);
}

void remove(const QString& key)
{
    write(key, std::nullopt);
}

void removeAllForTesting()
{
    Reader& kept = reader();
    kept.texts.clear();
    if (writeText(kept, {}))
        kept.seen = stampOf(QFile::encodeName(kept.fileName));
}

void sync()
{
    // Every write goes to the disk whole before it returns.
}

} // namespace tavix::settings
