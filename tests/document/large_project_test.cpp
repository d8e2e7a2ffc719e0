// Projects far larger than a new one, as the list editors and the case list make them: what the
// program writes, its reader takes back whole.
#include "document/documentController.h"
#include "document/documentFile.h"
#include "document/documentLock.h"
#include "document/lpsDoc.h"
#include "document/lpsProject.h"
#include "platform/keyedUnarchiver.h"
#include "platform/localization.h"
#include "risk_model/riskObject.h"
#include "support/captured_stderr.h"
#include "support/keyed_archive_support.h"
#include "support/risk_cases.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavix;

namespace {

// The choices of every per-line list of every zone, in order, for comparing a case read back.
std::vector<int> perLineChoices(const RiskObject& risk)
{
    std::vector<int> choices;
    for (const RiskZonePtr& zone : risk.zones()) {
        for (const RiskParamPtr& entry : zone->Pspd())
            choices.push_back(entry->index());
        for (const RiskParamPtr& entry : zone->Ks3())
            choices.push_back(entry->index());
    }
    return choices;
}

} // namespace

TEST(LargeProject, WrittenAndReadBackWhole)
{
    struct Row {
        int cases, zones, lines;
    };
    // clang-format off
    const Row rows[] = {
        {5, 250,  250},
        {1, 500,  500},
        {5,  25, 2000},
    };
    // clang-format on
    // Each row is checked whole, so that every failing row is reported.
    const auto check = [](const Row& r) {
        const auto written = test::largeProject(r.cases, r.zones, r.lines);
        const QByteArray bytes = written->archivedData();
        // Left in the build folder, written as a save writes it, for people to open by hand.
        const QString path =
            QStringLiteral(TAVIX_BUILD_DIR "/large-project-%1x%2x%3.lps").arg(r.cases).arg(r.zones).arg(r.lines);
        EXPECT_TRUE(writeProjectFile(*written, path));
        ASSERT_LE(bytes.size(), KeyedUnarchiver::maxFileSize);
        testing::internal::CaptureStderr();
        const ProjectReading reading = readProject(bytes);
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(reading.project) << reading.errorKey.toStdString();
        EXPECT_TRUE(reading.repairs.lines().isEmpty()) << reading.repairs.lines().join('\n').toStdString();
        const std::vector<RiskObjectPtr>& cases = reading.project->rsk();
        ASSERT_EQ(cases.size(), std::size_t(r.cases));
        for (std::size_t c = 0; c < cases.size(); ++c) {
            SCOPED_TRACE(c);
            EXPECT_EQ(cases[c]->zones().size(), std::size_t(r.zones));
            EXPECT_EQ(cases[c]->lines().size(), std::size_t(r.lines));
            EXPECT_EQ(cases[c]->lines().back()->Uw()->index(), written->rsk()[c]->lines().back()->Uw()->index());
            EXPECT_EQ(perLineChoices(*cases[c]), perLineChoices(*written->rsk()[c]));
        }
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.cases << " x " << r.zones << " x " << r.lines);
        check(r);
    }
}

// A project of more objects than a list may hold, every list within its length, is saved as any
// other and read back whole: the archive's own table of objects is no list. Once, every save of
// such a project (opened whole) was refused as "beyond what the program reads".
TEST(LargeProject, MoreObjectsThanAListHoldsAreSavedAndReadBackWhole)
{
    struct Row {
        int cases, zones, lines;
    };
    // clang-format off
    const Row rows[] = {
        {1,      1, 51'000},
        {1, 30'000,      1},
    };
    // clang-format on
    QTemporaryDir dir;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.cases << " x " << r.zones << " x " << r.lines);
        const auto written = test::largeProject(r.cases, r.zones, r.lines);
        const QString path = dir.filePath(QStringLiteral("large.lps"));
        DocumentFile file;
        const DocumentFile::Outcome outcome = file.saveAs(path, [&] { return written->archivedData(); });
        ASSERT_TRUE(outcome.written()) << DocumentFile::message(outcome, path).toStdString();
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const ProjectReading reading = readProject(saved.readAll(), RepairTelling::quiet);
        ASSERT_TRUE(reading.project) << reading.errorKey.toStdString();
        EXPECT_TRUE(reading.repairs.lines().isEmpty());
        ASSERT_EQ(reading.project->rsk().size(), std::size_t(r.cases));
        EXPECT_EQ(reading.project->rsk()[0]->zones().size(), std::size_t(r.zones));
        EXPECT_EQ(reading.project->rsk()[0]->lines().size(), std::size_t(r.lines));
        EXPECT_EQ(perLineChoices(*reading.project->rsk()[0]), perLineChoices(*written->rsk()[0]));
    }
}

// The save asks the reader itself, held to the one table of limits: it refuses exactly what the
// reader refuses, names the limit in words that say what it counts, and says that the file is
// unchanged only where there was a file.
TEST(LargeProject, TheSaveRefusesExactlyWhatTheReaderRefuses)
{
    using V = test::Bplist::Value;
    using Limit = ArchiveLimits::Limit;
    // A project whose first case is named by a text of `characters`.
    const auto named = [](qsizetype characters) {
        auto project = test::largeProject(1, 1, 1);
        project->rsk()[0]->setName(QString(characters, QLatin1Char('n')));
        return project->archivedData();
    };
    struct Row {
        const char* what;
        std::function<QByteArray()> bytes;
        Limit limit; // none: read and saved
        const char* words;
    };
    // clang-format off
    const Row rows[] = {
        {"within every limit",          [] { return test::largeProject(2, 3, 4)->archivedData(); },  Limit::none,       nullptr},
        {"a file beyond its size",      [&] { return named(KeyedUnarchiver::maxFileSize); },          Limit::fileSize,   "document.beyondReader.fileSize"},
        {"a file just within its size", [&] { return named(KeyedUnarchiver::maxFileSize - 65536); },   Limit::none,       nullptr},
        {"more objects than the table holds", [] {
             return test::Bplist::archive(std::vector<V>(KeyedUnarchiver::maxObjects + 1, V::string("$null"))); },
                                                                                                       Limit::objects,    "document.beyondReader.objects"},
        {"a list longer than a list may be", [] {
             return test::largeProject(1, 1, int(KeyedUnarchiver::maxListLength) + 1)->archivedData(); },
                                                                                                       Limit::listLength, "document.beyondReader.listLength"},
        {"more work than a reading may do", [] { return test::largeProject(1, 1'100, 1'400)->archivedData(); },
                                                                                                       Limit::work,       "document.beyondReader.work"},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const QByteArray bytes = r.bytes();
        const auto read = KeyedUnarchiver::unarchive<LpsProject>(bytes, RepairTelling::quiet);
        EXPECT_EQ(read.limit, r.limit) << read.error.toStdString();
        EXPECT_EQ(read.ok(), r.limit == Limit::none) << read.error.toStdString();
        for (const bool existing : {true, false}) {
            SCOPED_TRACE(existing ? "over a file" : "at a new name");
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("site.lps"));
            const QByteArray old = LpsProject().archivedData();
            if (existing) {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                ASSERT_EQ(file.write(old), old.size());
            }
            DocumentFile file;
            testing::internal::CaptureStderr();
            const DocumentFile::Outcome outcome = file.saveAs(path, [&] { return bytes; });
            const std::string console = testing::internal::GetCapturedStderr();
            EXPECT_EQ(outcome.written(), read.ok());
            if (read.ok())
                continue;
            EXPECT_EQ(outcome.errorKey, existing ? QStringLiteral("document.saveFailed.beyondReader")
                                                 : QStringLiteral("document.saveFailed.beyondReaderNew"));
            const QString message = DocumentFile::message(outcome, path);
            const QString words = systemLocalizedString(r.words);
            EXPECT_TRUE(message.contains(words.left(words.indexOf(QLatin1Char('%'))))) << message.toStdString();
            EXPECT_NE(console.find(read.error.toStdString()), std::string::npos) << console;
            QFile written(path);
            if (existing) {
                ASSERT_TRUE(written.open(QIODevice::ReadOnly));
                EXPECT_EQ(written.readAll(), old);
            } else {
                EXPECT_FALSE(written.exists());
            }
        }
    }
}

// A reading of a large project tells how far it has come, from the start on and never back; one
// the user cancels (the hook answers false) stops: the document stays new, binds no file, keeps no
// lock and says nothing, on the console or to the window.
TEST(LargeProject, AReadingTellsHowFarItHasComeAndStopsWhereCancelled)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.lps"));
    ASSERT_TRUE(writeProjectFile(*test::largeProject(5, 250, 250), path));
    const DocumentAccess::AskHeld noQuestion;
    {
        SCOPED_TRACE("cancelled");
        DocumentController document;
        int asked = 0;
        test::CapturedStderr console;
        const DocumentController::Outcome outcome = document.openToEdit(path, noQuestion, {}, [&](double) {
            ++asked;
            return false;
        });
        EXPECT_EQ(console.take(), "");
        EXPECT_EQ(outcome.state, DocumentFile::Outcome::State::cancelled);
        EXPECT_TRUE(outcome.errorKey.isEmpty()) << outcome.errorKey.toStdString();
        EXPECT_EQ(asked, 1);
        EXPECT_FALSE(document.file().path());
        EXPECT_EQ(document.project().rsk().size(), 1u);
        EXPECT_TRUE(document.doc().repairs().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(DocumentLock::lockPathFor(path)));
    }
    {
        SCOPED_TRACE("counted");
        DocumentController document;
        std::vector<double> told;
        test::CapturedStderr console;
        const DocumentController::Outcome outcome = document.openToEdit(path, noQuestion, {}, [&](double done) {
            told.push_back(done);
            return true;
        });
        EXPECT_EQ(console.take(), "");
        EXPECT_TRUE(outcome.ok());
        EXPECT_EQ(document.project().rsk().size(), 5u);
        // Often enough for a bar to move, and never back.
        EXPECT_GE(told.size(), 10u);
        EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
        ASSERT_FALSE(told.empty());
        EXPECT_GE(told.front(), 0.0);
        EXPECT_LE(told.back(), 1.0);
    }
}
