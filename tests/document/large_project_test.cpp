// Projects far larger than a new one, as the list editors and the case list make them: what the
// program writes, its reader takes back whole.
#include "document/documentFile.h"
#include "document/lpsProject.h"
#include "platform/keyedUnarchiver.h"
#include "risk_model/riskObject.h"
#include "support/keyed_archive_support.h"
#include "support/risk_cases.h"

#include <QFile>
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

// What the reader would refuse whatever the objects hold (here a list longer than any list it
// reads) is not written: the save says why, and the old file stays whole.
TEST(LargeProject, ASaveNeverWritesAFileTheReaderWouldRefuse)
{
    using V = test::Bplist::Value;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("site.lps"));
    const QByteArray old = LpsProject().archivedData();
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
    }
    const std::vector<V> refs(KeyedUnarchiver::maxListLength + 1, V::uid(0));
    const QByteArray beyond = test::Bplist::archive({V::string("$null"),
                                                     V::dict({{"NS.objects", V::array(refs)}, {"$class", V::uid(2)}}),
                                                     test::classRecord("NSArray")});
    DocumentFile file;
    testing::internal::CaptureStderr();
    const DocumentFile::Outcome outcome = file.saveAs(path, [&] { return beyond; });
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(outcome.written());
    EXPECT_EQ(outcome.errorKey, QStringLiteral("document.saveFailed.beyondReader"));
    EXPECT_NE(console.find(QString::number(KeyedUnarchiver::maxListLength).toStdString()), std::string::npos)
        << console;
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), old);
}
