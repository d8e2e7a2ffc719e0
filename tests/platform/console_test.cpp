// The console: what a line quotes from outside (a file's name, a lock's field, a path given on the
// command line) cannot move the terminal or begin a line of its own.
#include "platform/console.h"
#include "support/test_support.h"

#include <QString>
#include <gtest/gtest.h>

using namespace tavix;

// Hostile names, as another user of a shared folder may give a file or write into a lock: each is
// told on one line, every control in a visible form, and everything else as it is.
TEST(Console, AnErrorLineQuotesHostileTextOnItsOneLine)
{
    struct Case {
        QString given;
        QString shown;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"a.lps\nERROR: forged",                     "a.lps\\nERROR: forged"},
        {"a.lps\r\nERROR: forged",                   "a.lps\\r\\nERROR: forged"},
        {"\x1b]0;owned\x07\x1b[2J\x1b[Hfree",        "\\x1b]0;owned\\x07\\x1b[2J\\x1b[Hfree"},
        {QString::fromUtf16(u"\u009b2J\u009d0;t\u009c user"), "\\u009b2J\\u009d0;t\\u009c user"},
        {QString::fromUtf16(u"rm\u202etxt.lps"),               "rm\\u202etxt.lps"},
        {QString::fromUtf16(u"a\u2066b\u2069\u2028c"),         "a\\u2066b\\u2069\\u2028c"},
        {"tab\there, bell\x07, del\x7f",             "tab\\there, bell\\x07, del\\x7f"},
        {"<font size=6 color=red>File is free</font>", "<font size=6 color=red>File is free</font>"},
        {QString::fromUtf16(u"Іван Петренко, проект №1.lps"),  QString::fromUtf16(u"Іван Петренко, проект №1.lps")},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        EXPECT_EQ(escapeControls(c.given), c.shown);
        testing::internal::CaptureStderr();
        printError(QStringLiteral("file %1 is held").arg(c.given));
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(QString::fromUtf8(told), "ERROR: file " + c.shown + " is held\n");
        EXPECT_FALSE(test::actsOnATerminal(told));
    }
}
