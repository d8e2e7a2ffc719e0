/*
 * Defines the helpers of test_support.h: one temporary folder per process holds the settings that
 * main points QSettings to, and the fixtures clear that store around each test and store the
 * language, RussianTextsTest after the locale check of RussianLocaleTest.
 */
#include "support/test_support.h"

#include "platform/localization.h"
#include "platform/settings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <set>

namespace tavix::test {

namespace {
// Made on the first call, so both paths set in main name one folder; it is removed when the
// process exits.
QTemporaryDir& tempDir()
{
    static QTemporaryDir dir;
    return dir;
}
} // namespace

QString settingsFolder()
{
    return tempDir().path();
}

void clearSettings()
{
    settings::removeAllForTesting();
}

ScopedCLocale::ScopedCLocale(const char* name)
{
    const char* cur = std::setlocale(LC_ALL, nullptr);
    // Copied before the next setlocale call, which may overwrite the returned string.
    previous_ = cur ? cur : "C";
    ok_ = std::setlocale(LC_ALL, name) != nullptr;
}

ScopedCLocale::~ScopedCLocale()
{
    std::setlocale(LC_ALL, previous_.c_str());
}

void RussianLocaleTest::SetUp()
{
    ASSERT_TRUE(locale_.ok()) << "locale ru_RU.UTF-8 is not installed (scripts/setup.sh makes it)";
    char buf[32];
    // Under ru_RU.UTF-8 the decimal separator is a comma: 0.5 prints as 0,5000, under C as 0.5000.
    std::snprintf(buf, sizeof buf, "%.4f", 0.5);
    ASSERT_STREQ(buf, "0,5000") << "the C locale is not Russian, the test would prove nothing";
}

void RussianInterfaceTest::SetUp()
{
    clearSettings();
    settings::setString("language", "ru");
}

void RussianInterfaceTest::TearDown()
{
    clearSettings();
}

void RussianTextsTest::SetUp()
{
    RussianLocaleTest::SetUp();
    clearSettings();
    settings::setString("language", "ru");
}

void RussianTextsTest::TearDown()
{
    clearSettings();
}

QString L(const char* key)
{
    return localizedString(QString::fromLatin1(key));
}

bool actsOnATerminal(const std::string& bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if ((c < 0x20 && c != '\n') || c == 0x7f)
            return true;
        // Only C2 followed by 80..9F counts: C2 A0, a no-break space, passes.
        if (c == 0xc2 && i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) <= 0x9f)
            return true;
    }
    return false;
}

int timesInEitherLanguage(const std::string& printed, const std::function<QString(const QString& language)>& text)
{
    // Where one language's text begins the other's, both are found at one place: it counts once.
    std::set<std::size_t> places;
    for (const char* language : {"ru", "uk"}) {
        const std::string sought = text(QString::fromLatin1(language)).toStdString();
        for (auto at = printed.find(sought); !sought.empty() && at != std::string::npos;
             at = printed.find(sought, at + 1))
            places.insert(at);
    }
    // Counts start positions: if both languages give the same text and it is printed twice, the
    // set holds two places, not four.
    return int(places.size());
}

} // namespace tavix::test
