// The console: what a line quotes from outside (a file's name, a lock's field, a path given on the
// command line) cannot move the terminal or begin a line of its own.
#include "platform/console.h"
#include "support/captured_stderr.h"
#include "support/test_support.h"

#include <QString>
#include <gtest/gtest-spi.h>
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
        {QString::fromUtf16(u"\u200fx\u200e\u061c"),             "\\u200fx\\u200e\\u061c"},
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

// A box or a title quotes a name from the disk set apart from its sentence: whatever the name
// holds, the sentence's own words keep their direction, and a control in the name is seen. The
// console's line of the same sentence gives the name as escapeControls() writes it; a name that
// begins with a combining mark keeps there too the circle that carries the mark (the console once
// put the mark on the sentence's quote: «́ab»).
TEST(Console, ANameQuotedInABoxIsSetApartFromItsSentence)
{
    struct Case {
        QString given;
        QString shown;
        QString console;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {QString::fromUtf16(u"NOITPO\u202e"),         QString::fromUtf16(u"\u2068NOITPO\u2066\\u202e\u2069\u2069"),             "NOITPO\\u202e"},
        {QString::fromUtf16(u"a\u2069b\u2066"),         QString::fromUtf16(u"\u2068a\u2066\\u2069\u2069b\u2066\\u2066\u2069\u2069"), "a\\u2069b\\u2066"},
        {"line\nbreak",                              QString::fromUtf16(u"\u2068line\u2066\\n\u2069break\u2069"),                "line\\nbreak"},
        {QString::fromUtf16(u"Іван"),                QString::fromUtf16(u"\u2068Іван\u2069"),                                    QString::fromUtf16(u"Іван")},
        // a control written out reads left to right inside a right-to-left name, not "u2067\"
        {QString::fromUtf16(u"שלום\u2067"),          QString::fromUtf16(u"\u2068שלום\u2066\\u2067\u2069\u2069"),              QString::fromUtf16(u"שלום\\u2067")},
        // a mark at the start has a character of its own to sit on, not the sentence's quote
        {QString::fromUtf16(u"\u0301ab"),            QString::fromUtf16(u"\u2068\u25cc\u0301ab\u2069"),                         QString::fromUtf16(u"\u25cc\u0301ab")},
        {QString::fromUtf16(u"\U0001d165x"),         QString::fromUtf16(u"\u2068\u25cc\U0001d165x\u2069"),                      QString::fromUtf16(u"\u25cc\U0001d165x")},
        {QString::fromUtf16(u"\u25cc\u0301"),          QString::fromUtf16(u"\u2068\u25cc\u0301\u2069"),                            QString::fromUtf16(u"\u25cc\u0301")},
        {QString::fromUtf16(u"\u25ccb"),             QString::fromUtf16(u"\u2068\u25ccb\u2069"),                                 QString::fromUtf16(u"\u25ccb")},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        const QString shown = isolatedText(c.given);
        EXPECT_EQ(shown, c.shown);
        // One isolate opens the name and one closes it: nothing inside can close it early (the
        // isolate of each control written out closes its own).
        EXPECT_EQ(shown.count(QChar(0x2068)), 1);
        EXPECT_EQ(shown.count(QChar(0x2069)), 1 + shown.count(QChar(0x2066)));
        // The sentence of a box, told on the console as well.
        const QString sentence = QString::fromUtf16(u"file «%1» is held");
        EXPECT_EQ(escapeControls(consoleText(sentence.arg(shown))), sentence.arg(c.console));
    }
}

// A page quotes a name of the project set apart as a box does, but readable as the name's field
// shows it: its own direction marks act inside it, and none reaches the words after it.
TEST(Console, ANameOnAPageKeepsItsMarksInsideItself)
{
    struct Case {
        const char16_t* given;
        const char16_t* shown;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {u"Ввод",                         u"\u2068Ввод\u2069"},
        {u"Ввод \u202eRLO линия",         u"\u2068Ввод \u202eRLO линия\u202c\u2069"},      // an override closed at its end
        {u"Цех \u2067RLI",                u"\u2068Цех \u2067RLI\u2069\u2069"},             // an isolate closed at its end
        {u"Склад\u2069 2",                u"\u2068Склад 2\u2069"},                         // an isolate's end with nothing to close
        {u"a\u202cb",                     u"\u2068ab\u2069"},                              // a PDF with nothing to close
        {u"\u2067a\u202eb\u2069c",        u"\u2068\u2067a\u202eb\u2069c\u2069"},           // a PDI closes the override inside its isolate
        {u"\u202ba\u2066b\u202cc\u2069d",  u"\u2068\u202ba\u2066bc\u2069d\u202c\u2069"},     // a PDF closes no embedding past an isolate
        {u"\u200fשלום",                   u"\u2068\u200fשלום\u2069"},                     // a mark is no opener
        {u"line\nbreak",                  u"\u2068line\u2066\\n\u2069break\u2069"},
        {u"\u0301Цех",                    u"\u2068\u25cc\u0301Цех\u2069"},                    // a mark at the start on a circle of its own
        {u"",                             u""},                                            // no name, no isolate
    };
    // clang-format on
    for (const Case& c : cases) {
        const QString given = QString::fromUtf16(c.given);
        SCOPED_TRACE(escapeControls(given).toStdString());
        EXPECT_EQ(escapeControls(isolatedName(given)), escapeControls(QString::fromUtf16(c.shown)));
    }
}

// The tests' capture of stderr lets it go when an assertion ends the test early: the next capture
// then begins as usual (gtest's own capture, left running, made it abort the binary, and one failed
// assertion ended every test after it).
TEST(Console, ACaptureOfStderrIsLetGoWhenAnAssertionFails)
{
    EXPECT_FATAL_FAILURE(
        [] {
            test::CapturedStderr captured;
            printError(QStringLiteral("told"));
            ASSERT_TRUE(false) << "an assertion that fails";
        }(),
        "an assertion that fails");
    test::CapturedStderr again;
    printError(QStringLiteral("told again"));
    EXPECT_EQ(again.take(), "ERROR: told again\n");
}
