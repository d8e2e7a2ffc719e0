// The console speaks the system's language, every line of it, whatever language the interface was
// given: a usage error once spoke the interface language under `ERROR:` lines of the system's, and
// the line that names who holds a file, the count of faults told no more one by one and the
// reasons of files that could not be read or written followed the interface as well.
#include "app/process_edge/commandLine.h"
#include "app/windowPrompts.h"
#include "building_model/buildingObject.h"
#include "document/lpsProject.h"
#include "platform/console.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "support/captured_stderr.h"
#include "support/document_windows.h"
#include "support/printers.h"
#include "support/test_support.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace tavix;

namespace {

class ConsoleLanguage : public ::testing::Test {
protected:
    void SetUp() override { savedPrompts = windowPrompts(); }
    void TearDown() override
    {
        setWindowPrompts(savedPrompts);
        setSystemLanguageForTesting(std::nullopt);
        test::clearSettings();
    }
    WindowPrompts savedPrompts;
};

} // namespace

TEST_F(ConsoleLanguage, EveryLineSpeaksTheSystemsLanguage)
{
    test::FakePrompts prompts;
    prompts.install();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath("missing");
    const QDateTime since = QDateTime::currentDateTimeUtc();
    DocumentLock::Attempt held;
    held.result = DocumentLock::Attempt::Result::heldElsewhere;
    held.holder = LockHolder{"anna", "host.example", 4242, since, since};
    held.lockPath = dir.filePath(".site.lps.lock");

    struct Line {
        const char* what;
        std::function<void()> print; // writes the line on stderr
        // The line expected, worded in `language`.
        std::function<QString(const QString& language)> expected;
    };
    const auto text = [](const QString& language, const char* key) { return lookupText(language, key); };
    const auto usageError = [&](const QString& language, const QString& error) {
        return "tavix-tools: " + error + "\n" + text(language, "start.usage").arg("tavix-tools") + "\n";
    };
    // clang-format off
    const std::vector<Line> lines = {
        {"an unknown option",
         [] { answerCommandLine(CommandLine::parse({"tavix-tools", "--bogus"}), "tavix-tools"); },
         [&](const QString& l) { return usageError(l, text(l, "start.unknownOption").arg("--bogus")); }},
        {"an option without its value",
         [] { answerCommandLine(CommandLine::parse({"tavix-tools", "-platform"}), "tavix-tools"); },
         [&](const QString& l) { return usageError(l, text(l, "start.missingValue").arg("-platform")); }},
        {"the help",
         [] { printText(Console::err, CommandLine::helpText("tavix-tools")); },
         [&](const QString& l) { return text(l, "start.usage").arg("tavix-tools") + "\n" + text(l, "start.help") + "\n"; }},
        {"a file held by another copy",
         [&] { heldQuestion(nullptr)(dir.filePath("site.lps"), held); },
         [&](const QString& l) { return "ERROR: " + text(l, "document.lock.held").arg("site.lps", "anna", "host.example", "4242", shownMoment(since)) + "\n"; }},
        {"faults told by their count",
         [] { RepeatedErrors errors(0); for (int i = 0; i < 10; ++i) errors.print("fault"); },
         [&](const QString& l) { return "ERROR: " + text(l, "console.untold").arg(10) + "\n"; }},
        {"a building that cannot be read",
         [&] { BuildingObject().loadFromFile(missing); },
         [&](const QString& l) { return "ERROR: " + text(l, "reader.building.cannotRead").arg(missing, text(l, "file.error.missing")) + "\n"; }},
        {"a project that cannot be read",
         [&] { LpsProject().loadProject(missing); },
         [&](const QString& l) { return "ERROR: " + missing + ": " + text(l, "file.error.missing") + "\n"; }},
    };
    // clang-format on
    for (const auto& [interface, system] : {std::pair{"ru", "uk"}, std::pair{"uk", "ru"}}) {
        settings::setString("language", interface);
        setSystemLanguageForTesting(QString::fromLatin1(system));
        for (const Line& line : lines) {
            SCOPED_TRACE(std::string(line.what) + ", the interface in " + interface + ", the system in " + system);
            test::CapturedStderr captured;
            line.print();
            EXPECT_EQ(QString::fromStdString(captured.take()), line.expected(QString::fromLatin1(system)));
        }
    }
}
