// The project document: a new document, the file's keys, reading a file back (with the files a
// user may hand it: damaged, of another kind, with missing or unreadable cases) and saving.
#include "document/documentController.h"
#include "document/documentLock.h"
#include "document/paramBinding.h"
#include "document/uaDocState.h"
#include "document/lpsDoc.h"
#include "building_editor/blockPropertiesModel.h"
#include "building_editor/buildingBlockControlData.h"
#include "building_model/buildingObject.h"
#include "platform/console.h"
#include "platform/keyedArchiver.h"
#include "platform/keyedUnarchiver.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "risk_model/riskArchive.h"
#include "risk_model/riskObject.h"
#include "support/keyed_archive_support.h"
#include "support/scoped_tmpfs.h"
#include "support/test_support.h"

#include <QDir>
#include <QRegularExpression>
#include <QJsonArray>
#include <QJsonObject>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <plist/plist.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <csignal>
#include <functional>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tavix;
using tavix::test::Bplist;
using Outcome = DocumentController::Outcome;

namespace {

// A root object recorded as a project, whose keys a test writes as it likes.
struct ProjectShape {
    static constexpr const char* archiveClassName = "LpsProject";
    std::function<void(KeyedArchiver&)> write;
    void encode(KeyedArchiver& coder) const { write(coder); }
    static std::shared_ptr<ProjectShape> decode(KeyedUnarchiver&) { return nullptr; }
};

QByteArray shapedFile(std::function<void(KeyedArchiver&)> write)
{
    return KeyedArchiver::archivedData(ProjectShape{std::move(write)});
}

RiskObjectPtr namedCase(const QString& name)
{
    auto c = std::make_shared<RiskObject>();
    c->setName(name);
    return c;
}

// The keys of the archive's root object in the order the file holds them, read with libplist alone.
std::vector<std::string> rootKeysInOrder(const QByteArray& bytes)
{
    std::vector<std::string> keys;
    plist_t top = nullptr;
    plist_from_bin(bytes.constData(), static_cast<uint32_t>(bytes.size()), &top);
    if (!top)
        return keys;
    uint64_t rootUid = 0;
    plist_get_uid_val(plist_dict_get_item(plist_dict_get_item(top, "$top"), "root"), &rootUid);
    plist_t root = plist_array_get_item(plist_dict_get_item(top, "$objects"), static_cast<uint32_t>(rootUid));
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(root, &it);
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(root, it, &key, &value);
        if (!key)
            break;
        keys.emplace_back(key);
        std::free(key);
    }
    std::free(it);
    plist_free(top);
    return keys;
}

QStringList caseNames(const LpsProject& p)
{
    QStringList names;
    for (const auto& c : p.rsk())
        names << c->name();
    return names;
}

class Document : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Document, ANewDocumentStartsOnTheFirstPageWithOneCaseAndTheSampleBuilding)
{
    DocumentController controller;
    const LpsDoc& doc = controller.doc();
    const UADocState& s = doc.docState();
    EXPECT_EQ(s.currentView(), 10);
    EXPECT_EQ(s.currentCase(), 0);
    EXPECT_EQ(s.zoneSelection(), 0);
    EXPECT_EQ(s.lineSelection(), 0);
    EXPECT_EQ(s.zoneSelectionTemp(), -1);
    EXPECT_EQ(s.lineSelectionTemp(), -1);
    EXPECT_EQ(doc.project().name(), QString());
    EXPECT_EQ(doc.project().rsk().size(), 1u);
    EXPECT_EQ(doc.project().building().name(), "Building");
    EXPECT_EQ(doc.project().building().blocks().size(), BuildingObject().blocks().size());
    EXPECT_FALSE(controller.file().path().has_value());
    EXPECT_FALSE(controller.isModified());
}

TEST_F(Document, TheFileHoldsTheProjectKeysInOrderAndOneKeyPerCase)
{
    LpsProject project;
    std::vector<RiskObjectPtr> cases;
    for (int i = 0; i < 12; ++i)
        cases.push_back(namedCase(QStringLiteral("case %1").arg(i)));
    project.setRsk(cases);
    const Bplist file = Bplist::parse(project.archivedData());
    ASSERT_TRUE(file.valid());
    const auto root = file.uid({"$top", "root"});
    ASSERT_TRUE(root.has_value());
    EXPECT_EQ(file.className(*root), "Tavix_Tools.LpsProject");
    EXPECT_EQ(file.objectInteger(*root, "cases"), 12);
    EXPECT_EQ(file.objectKeyType(*root, "name"), "uid");
    EXPECT_EQ(file.className(*file.objectUid(*root, "building")), "Tavix_Tools.BuildingObject");
    EXPECT_EQ(file.className(*file.objectUid(*root, "projectId")), "NSUUID");
    EXPECT_EQ(file.className(*file.objectUid(*root, "projectCreated")), "NSDate");
    for (int i = 0; i < 12; ++i) {
        const std::string key = "case_" + std::to_string(i);
        const auto uid = file.objectUid(*root, key.c_str());
        ASSERT_TRUE(uid.has_value()) << key;
        EXPECT_EQ(file.className(*uid), "Tavix_Tools.RiskObject");
    }
    EXPECT_EQ(file.objectKeyType(*root, "case_12"), "");
    EXPECT_EQ(file.objectKeyType(*root, "case_01"), "");

    std::vector<std::string> expected = {"name", "projectId", "projectCreated", "building", "cases"};
    for (int i = 0; i < 12; ++i)
        expected.push_back("case_" + std::to_string(i));
    std::vector<std::string> keys = rootKeysInOrder(project.archivedData());
    std::erase(keys, "$class");
    EXPECT_EQ(keys, expected);
}

TEST_F(Document, SaveOpenAndSaveAgainWritesTheSameBytes)
{
    DocumentController first;
    LpsProject& p = first.doc().project();
    p.setName("Склад №3");
    p.setRsk({namedCase("Базовый"), namedCase("Вариант 1"), namedCase("Вариант 2")});
    p.building().setName("Корпус");
    // Values away from their defaults, in a zone, a line, a parameter and a block.
    p.rsk()[1]->zones().front()->setName("Цех");
    p.rsk()[1]->lines().back()->setName("Кабель связи");
    p.rsk()[2]->dimensionH()->setRawDouble(27.5);
    p.rsk()[2]->Ks1()->setIndex(1);
    p.building().blocks().front()->setPositionX(-12.25);
    const QString path = dir.filePath("project.lps");
    ASSERT_TRUE(first.saveAs(path).ok());
    const QByteArray saved = contents(path);

    DocumentController second;
    ASSERT_TRUE(second.open(path).ok());
    const LpsProject& opened = second.doc().project();
    // The stored identity travels on (it used to be dropped, so every open and save lost it).
    EXPECT_EQ(opened.name(), "Склад №3");
    EXPECT_EQ(opened.projectId(), p.projectId());
    EXPECT_EQ(opened.projectCreated(), p.projectCreated());
    EXPECT_EQ(caseNames(opened), (QStringList{"Базовый", "Вариант 1", "Вариант 2"}));
    EXPECT_EQ(opened.building().name(), "Корпус");
    EXPECT_EQ(opened.building().blocks().size(), p.building().blocks().size());
    EXPECT_EQ(opened.rsk()[1]->zones().front()->name(), "Цех");
    EXPECT_EQ(opened.rsk()[2]->dimensionH()->rawDouble(), 27.5);
    EXPECT_EQ(opened.building().blocks().front()->positionX(), -12.25);
    EXPECT_FALSE(second.isModified());
    EXPECT_EQ(second.file().path(), path);

    const QString again = dir.filePath("again.lps");
    ASSERT_TRUE(second.saveAs(again).ok());
    EXPECT_EQ(contents(again), saved);
}

TEST_F(Document, OpeningStartsOnTheFirstPageWithTheBasicCase)
{
    LpsProject p;
    p.setRsk({namedCase("a"), namedCase("b")});
    const QString path = write("p.lps", p.archivedData());
    DocumentController controller;
    controller.doc().docState().setCurrentView(51);
    controller.doc().docState().setCurrentCase(1);
    controller.doc().docState().setZoneSelection(std::nullopt);
    ASSERT_TRUE(controller.open(path).ok());
    EXPECT_EQ(controller.doc().docState().currentView(), 10);
    EXPECT_EQ(controller.doc().docState().currentCase(), 0);
    EXPECT_EQ(controller.doc().docState().zoneSelection(), 0);
}

TEST_F(Document, StoredCasesAreFoundAmongTheKeysThatArePresent)
{
    const auto sample = BuildingObject().blocks().size();
    struct Case {
        const char* what;
        QByteArray file;
        QStringList names; // empty: the one new case
        QString building;
    };
    auto other = std::make_shared<BuildingObject>(QStringLiteral("Other"));
    // The writer records one object once, by its address: every case stays alive while the files
    // are written.
    std::vector<RiskObjectPtr> keep;
    const auto named = [&keep](const char* name) {
        keep.push_back(namedCase(QString::fromUtf8(name)));
        return keep.back().get();
    };
    const std::vector<Case> cases = {
        {"count 3, case_1 missing",
         shapedFile([&](KeyedArchiver& c) {
             c.encodeInteger("cases", 3);
             c.encodeObject("case_0", named("zero"));
             c.encodeObject("case_2", named("two"));
         }),
         {"zero", "two"},
         "Building"},
        {"keys beyond the count are not the project's",
         shapedFile([&](KeyedArchiver& c) {
             c.encodeInteger("cases", 1);
             c.encodeObject("case_0", named("zero"));
             c.encodeObject("case_1", named("one"));
         }),
         {"zero"},
         "Building"},
        {"a huge count reads the two present cases",
         shapedFile([&](KeyedArchiver& c) {
             c.encodeInteger("cases", std::int64_t(1) << 62);
             c.encodeObject("case_1", named("one"));
             c.encodeObject("case_4611686018427387903", named("last"));
         }),
         {"one", "last"},
         "Building"},
        {"leading zeros are no case key",
         shapedFile([&](KeyedArchiver& c) {
             c.encodeInteger("cases", 2);
             c.encodeObject("case_01", named("x"));
             c.encodeObject("case_1", named("one"));
         }),
         {"one"},
         "Building"},
        {"no readable case keeps one new case",
         shapedFile([&](KeyedArchiver& c) {
             c.encodeInteger("cases", 2);
             c.encodeString("case_0", "not a case");
         }),
         {},
         "Building"},
        {"cases 0 ignores the stored building",
         shapedFile([&](KeyedArchiver& c) {
             c.encodeInteger("cases", 0);
             c.encodeObject("building", other.get());
             c.encodeObject("case_0", named("zero"));
         }),
         {},
         "Building"},
        {"a negative count is no project content",
         shapedFile([&](KeyedArchiver& c) {
             c.encodeInteger("cases", -4);
             c.encodeObject("case_0", named("zero"));
         }),
         {},
         "Building"},
        {"the stored building is taken",
         shapedFile([&](KeyedArchiver& c) {
             c.encodeInteger("cases", 1);
             c.encodeObject("building", other.get());
             c.encodeObject("case_0", named("zero"));
         }),
         {"zero"},
         "Other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DocumentController controller;
        ASSERT_TRUE(controller.open(write("case.lps", c.file)).ok());
        const LpsProject& p = controller.doc().project();
        ASSERT_EQ(p.rsk().size(), std::max<qsizetype>(1, c.names.size()));
        if (!c.names.isEmpty()) {
            EXPECT_EQ(caseNames(p), c.names);
        } else {
            EXPECT_EQ(p.rsk().front()->name(), RiskObject().name());
        }
        EXPECT_EQ(p.building().name(), c.building);
        if (c.building == "Building") {
            EXPECT_EQ(p.building().blocks().size(), sample);
        }
    }
}

TEST_F(Document, AFileWithoutAProjectOpensNothingAndIsNeverWrittenOver)
{
    auto building = std::make_shared<BuildingObject>();
    struct Case {
        const char* what;
        QByteArray bytes;
        bool errorLine;
    };
    const std::vector<Case> cases = {
        {"empty file", QByteArray(), true},
        {"not a keyed archive", QByteArray("<?xml version=\"1.0\"?><plist><dict/></plist>"), true},
        {"damaged archive", LpsProject().archivedData().left(200), true},
        {"root is a building", KeyedArchiver::archivedData(*building), true},
        {"larger than any project", LpsProject().archivedData() + QByteArray(KeyedUnarchiver::maxFileSize, ' '), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = write("user.lps", c.bytes);
        DocumentController controller;
        controller.doc().project().setName("mine");
        controller.setModified(false);
        testing::internal::CaptureStderr();
        const auto outcome = controller.open(path);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(outcome.ok());
        EXPECT_FALSE(outcome.errorKey.isEmpty());
        EXPECT_EQ(err.rfind("ERROR: ", 0) == 0, c.errorLine) << err;
        // Nothing bound: a save cannot reach the user's file, and the document is as it was.
        EXPECT_FALSE(controller.file().path().has_value());
        EXPECT_FALSE(controller.save().ok());
        EXPECT_EQ(contents(path), c.bytes);
        EXPECT_EQ(controller.doc().project().name(), "mine");
    }
}

// Only a regular file is read. A pipe that nobody writes to once held the whole program in open()
// for good, and /dev/stdin or /dev/fd/N with it; a folder, a device, a loop of links, a missing
// file are refused as well, each at once and with its reason. A regular file the system cannot
// read (an input/output error) says so, not that it is damaged.
TEST_F(Document, WhatIsNoRegularFileIsRefusedAtOnce)
{
    const QString pipe = dir.filePath("pipe.lps");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString loop = dir.filePath("loop.lps");
    ASSERT_TRUE(QFile::link(loop, loop));
    // Nothing the system could read: a huge hole of a file is read only as far as the reader
    // takes, then it is no project.
    const QString sparse = dir.filePath("sparse.lps");
    {
        QFile f(sparse);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(1) << 30));
    }
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const QString descriptor = QStringLiteral("/dev/fd/%1").arg(pipeEnds[0]);
    struct Case {
        QString path;
        const char* key;
        const char* reason; // empty: the system's own words, not checked
    };
    const std::vector<Case> cases = {
        {pipe, "document.openFailed.notRegular", "file.kind.pipe"},
        {descriptor, "document.openFailed.notRegular", "file.kind.pipe"},
        {dir.path(), "document.openFailed.notRegular", "file.kind.folder"},
        {"/dev/zero", "document.openFailed.notRegular", "file.kind.device"},
        {loop, "document.openFailed.cannotRead", ""},
        {dir.filePath("missing.lps"), "document.openFailed.cannotRead", ""},
        // Reading the memory of this process at address 0 fails with an input/output error.
        {"/proc/self/mem", "document.openFailed.cannotRead", ""},
        {sparse, "document.openFailed.unreadable", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        DocumentController controller;
        testing::internal::CaptureStderr();
        const auto outcome = controller.open(c.path);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(outcome.ok());
        EXPECT_EQ(outcome.errorKey, c.key);
        if (*c.reason) {
            EXPECT_EQ(outcome.cause.reason(), localizedString(QString::fromLatin1(c.reason)));
        } else if (outcome.errorKey == "document.openFailed.cannotRead") {
            EXPECT_FALSE(outcome.cause.reason().isEmpty());
        }
        EXPECT_EQ(err.rfind("ERROR: ", 0), 0u) << err;
        EXPECT_FALSE(controller.file().path().has_value());
    }
    FileAccess inputOutput;
    inputOutput.status = FileAccess::Status::cannotRead;
    inputOutput.error = EIO;
    DocumentController::Outcome unread;
    unread.errorKey = "document.openFailed.cannotRead";
    unread.cause = inputOutput;
    EXPECT_EQ(DocumentFile::message(unread, "/p.lps"),
              systemLocalizedString("document.openFailed.cannotRead")
                  .arg("/p.lps", systemLocalizedString("file.error.inputOutput")));
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}

// A failed save says why, in the language of its sentence (the system's, as every failure box
// speaks): a full disk once read "writing to this place is not possible" like every other failure.
// The document stays modified and unbound, and the old file whole.
TEST_F(Document, AFailedSaveSaysWhyAndLeavesTheFileAndTheFlag)
{
    // A folder where the file should be: nothing can be written there.
    const QString folder = dir.filePath("taken.lps");
    ASSERT_TRUE(QDir().mkpath(folder));
    test::ScopedTmpfs full(64 * 1024);
    test::ScopedTmpfs readOnly(64 * 1024);
    struct Case {
        const char* what;
        QString path;
        const char* sentence;
        const char* reason;
        test::ScopedTmpfs* disk; // the disk the row needs: it is full, or read-only
    };
    const std::vector<Case> cases = {
        {"a folder in the way", folder, "document.saveFailed.notRegular", "file.kind.folder", nullptr},
        // No file was there: no word of an old file unchanged.
        {"a missing folder", dir.filePath("missing/p.lps"), "document.saveFailed.cannotWriteNew", "file.error.missing",
         nullptr},
        {"a full disk", full.filePath("p.lps"), "document.saveFailed.cannotWrite", "file.error.noSpace", &full},
        {"a read-only disk", readOnly.filePath("p.lps"), "document.saveFailed.cannotWrite", "file.error.readOnlyDisk",
         &readOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.disk && !c.disk->mounted())
            GTEST_SKIP() << c.disk->whyNot();
        QByteArray old;
        if (c.disk) {
            DocumentController first;
            ASSERT_TRUE(first.saveAs(c.path).ok());
            old = contents(c.path);
            ASSERT_TRUE(c.disk == &full ? full.fill() : readOnly.makeReadOnly());
        }
        DocumentController controller;
        std::vector<RiskObjectPtr> many;
        for (int i = 0; i < 12; ++i)
            many.push_back(namedCase(QStringLiteral("case %1").arg(i)));
        controller.doc().project().setRsk(many);
        ASSERT_TRUE(controller.isModified());
        // The save takes the other file's lock before it writes; a refused save lets it go again.
        controller.file().setClaims(true);
        testing::internal::CaptureStderr();
        const auto outcome = controller.saveAs(c.path);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(outcome.ok());
        EXPECT_EQ(outcome.errorKey, c.sentence);
        EXPECT_EQ(DocumentFile::message(outcome, c.path),
                  systemLocalizedString(c.sentence).arg(c.path, systemLocalizedString(c.reason)));
        EXPECT_EQ(err.rfind("ERROR: ", 0), 0u) << err;
        EXPECT_TRUE(controller.isModified());
        EXPECT_FALSE(controller.file().path().has_value());
        EXPECT_EQ(contents(c.path), old);
        EXPECT_FALSE(QFileInfo::exists(DocumentLock::lockPathFor(c.path)));
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// A document is read-only when its file is one the process may not write (a read-only disk here;
// another user's file alike) or when another holds it: its title says so before any edit, Save
// never writes its file, and Save As to another file makes it writable again.
TEST_F(Document, AReadOnlyDocumentNeverWritesItsFile)
{
    const QString path = dir.filePath("held.lps");
    ASSERT_TRUE(DocumentController().saveAs(path).ok());
    const QByteArray old = contents(path);
    DocumentController controller;
    ASSERT_TRUE(controller.open(path).ok());
    EXPECT_FALSE(controller.file().isReadOnly());
    FileAccess denied;
    denied.status = FileAccess::Status::cannotWrite;
    denied.error = EACCES;
    controller.file().setReadOnly(true, {denied, {}});
    controller.doc().project().setName("edited");
    for (const Outcome& refused : {controller.save(), controller.saveAs(dir.path() + "/./held.lps")}) {
        EXPECT_FALSE(refused.ok());
        EXPECT_EQ(DocumentFile::message(refused, path), systemLocalizedString("document.saveFailed.readOnly")
                                                            .arg(path, systemLocalizedString("file.error.denied")));
    }
    EXPECT_EQ(contents(path), old);
    ASSERT_TRUE(controller.saveAs(dir.filePath("mine.lps")).ok());
    EXPECT_FALSE(controller.file().isReadOnly());
    EXPECT_TRUE(controller.save().ok());

    test::ScopedTmpfs disk(64 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot();
    const QString onDisk = disk.filePath("site.lps");
    ASSERT_TRUE(DocumentController().saveAs(onDisk).ok());
    ASSERT_TRUE(disk.makeReadOnly());
    DocumentController reader;
    ASSERT_TRUE(reader.open(onDisk).ok());
    EXPECT_TRUE(reader.file().isReadOnly());
    EXPECT_EQ(reader.file().readOnlyReason().text(TextLookup::systemLanguage),
              systemLocalizedString("file.error.readOnlyDisk"));
}

TEST_F(Document, AWriteThatFailsHalfwayLeavesTheOldFileWhole)
{
    DocumentController controller;
    const QString path = dir.filePath("kept.lps");
    ASSERT_TRUE(controller.saveAs(path).ok());
    const QByteArray old = contents(path);

    std::vector<RiskObjectPtr> many;
    for (int i = 0; i < 12; ++i)
        many.push_back(namedCase(QStringLiteral("case %1").arg(i)));
    controller.doc().project().setRsk(many);
    ASSERT_GT(controller.doc().project().archivedData().size(), old.size() + 4096);

    // The process may write no file larger than the old one plus a little: the new file breaks
    // off while it is written.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = static_cast<rlim_t>(old.size() + 1024);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    testing::internal::CaptureStderr();
    const auto outcome = controller.save();
    const std::string err = testing::internal::GetCapturedStderr();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(err.rfind("ERROR: ", 0), 0u) << err;
    EXPECT_EQ(contents(path), old);
    EXPECT_TRUE(controller.isModified());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.lps"});
}

namespace {
// An entry typed into the block property panel for the first block of the building.
void commitBlockField(DocumentController& document, BlockPropertiesModel::Field field, const char* text)
{
    LpsDoc& d = document.doc();
    BuildingBlockControlData state;
    BlockPropertiesModel panel(document, d.project().building().blocks().front(), state);
    ASSERT_NE(panel.text(field), QString::fromLatin1(text)) << "the entry must be a change";
    panel.commit(field, QString::fromLatin1(text));
}
} // namespace

TEST_F(Document, AnyChangeOfTheProjectMarksItModifiedAndASaveClearsIt)
{
    const QString path = dir.filePath("m.lps");
    struct Case {
        const char* what;
        std::function<void(DocumentController&)> change;
        bool modifies;
    };
    const std::vector<Case> cases = {
        {"project name",
         [](DocumentController& c) {
             LpsDoc& d = c.doc();
             d.project().setName("n");
         },
         true},
        {"a new case",
         [](DocumentController& c) {
             LpsDoc& d = c.doc();
             auto list = d.project().rsk();
             list.push_back(std::make_shared<RiskObject>());
             d.project().setRsk(list);
         },
         true},
        {"an edit in a case",
         [](DocumentController& c) {
             LpsDoc& d = c.doc();
             d.project().rsk().front()->setSomeId(QUuid::createUuid());
         },
         true},
        {"a zone of a case",
         [](DocumentController& c) {
             LpsDoc& d = c.doc();
             d.project().rsk().front()->zones().front()->setName("Z");
         },
         true},
        {"a line of a case",
         [](DocumentController& c) {
             LpsDoc& d = c.doc();
             d.project().rsk().front()->lines().front()->setName("L");
         },
         true},
        {"the building",
         [](DocumentController& c) {
             LpsDoc& d = c.doc();
             d.project().building().setName("B");
         },
         true},
        {"a block of the building",
         [](DocumentController& c) {
             LpsDoc& d = c.doc();
             d.project().building().blocks().front()->setName("b");
         },
         true},
        // The roof publishes nothing itself; the block property panel writes it in place.
        {"the roof height in the block panel",
         [](DocumentController& c) { commitBlockField(c, BlockPropertiesModel::Field::gableHeight, "7"); }, true},
        {"the ridge offset across in the block panel",
         [](DocumentController& c) { commitBlockField(c, BlockPropertiesModel::Field::offsetW, "7"); }, true},
        {"the ridge start in the block panel",
         [](DocumentController& c) { commitBlockField(c, BlockPropertiesModel::Field::offsetL1, "1"); }, true},
        {"the ridge end in the block panel",
         [](DocumentController& c) { commitBlockField(c, BlockPropertiesModel::Field::offsetL2, "1"); }, true},
        {"the block height in the block panel",
         [](DocumentController& c) { commitBlockField(c, BlockPropertiesModel::Field::height, "31"); }, true},
        {"the window state",
         [](DocumentController& c) {
             LpsDoc& d = c.doc();
             d.docState().setCurrentView(14);
             d.docState().setCurrentCase(0);
         },
         false},
        {"showing results",
         [](DocumentController& c) {
             LpsDoc& d = c.doc();
             d.project().rsk().front()->makeUpdate();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DocumentController controller;
        ASSERT_TRUE(controller.saveAs(path).ok());
        ASSERT_FALSE(controller.isModified());
        c.change(controller);
        EXPECT_EQ(controller.isModified(), c.modifies);
        ASSERT_TRUE(controller.save().ok());
        EXPECT_FALSE(controller.isModified());
    }
}

// An edit marks the document only when it changes what the file holds. The edit still runs whole:
// the setter of the field written runs (Td entered again derives Ng) and the edit is told, so the
// pages show the values again.
TEST_F(Document, AnEditThatWritesTheStoredValuesAgainMarksNothing)
{
    using R = RiskObject;
    struct Case {
        const char* what;
        std::function<void(RiskObject&)> before; // the saved state
        std::function<void(RiskObject&)> edit;
        bool modifies;
        std::optional<double> ngAfter;
    };
    const auto writeNumber = [](const RiskParamPtr& (R::*get)() const, void (R::*set)(RiskParamPtr), double v) {
        return [get, set, v](RiskObject& rsk) {
            ParamBinding::to<R>([&rsk] { return &rsk; }, get, set).write([v](RiskParam& p) { p.setRawDouble(v); });
        };
    };
    const auto nothing = [](RiskObject&) {};
    const auto ngFromTd = [](RiskObject& rsk) { rsk.setTd(rsk.Td()); };
    const std::vector<Case> cases = {
        {"Ng entered again", nothing, writeNumber(&R::Ng, &R::setNg, 4), false, 4},
        {"a length entered again", nothing, writeNumber(&R::dimensionL, &R::setDimensionL, 10), false, {}},
        {"Td entered again under the Ng it derives", ngFromTd, writeNumber(&R::Td, &R::setTd, 40), false, 4.03},
        // A new case holds Td 40 and Ng 4; Td 40 entered derives Ng 4.03, which is a change.
        {"Td entered again under an Ng of its own", nothing, writeNumber(&R::Td, &R::setTd, 40), true, 4.03},
        {"a choice picked again",
         nothing,
         [](RiskObject& rsk) {
             ParamBinding::to<R>([&rsk] { return &rsk; }, &R::Cd, &R::setCd).write([](RiskParam&) {});
         },
         false,
         {}},
        {"a line's name typed as it was",
         nothing,
         [](RiskObject& rsk) { rsk.lines().front()->setName(rsk.lines().front()->name()); },
         false,
         {}},
        {"a new number", nothing, writeNumber(&R::Ng, &R::setNg, 5), true, 5},
    };
    const QString path = dir.filePath("again.lps");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DocumentController controller;
        RiskObject& rsk = *controller.project().rsk().front();
        c.before(rsk);
        ASSERT_TRUE(controller.saveAs(path).ok());
        int told = 0;
        QObject::connect(&controller, &DocumentController::caseEdited, [&told] { ++told; });
        controller.editCase(&rsk, [&] { c.edit(rsk); });
        EXPECT_EQ(controller.isModified(), c.modifies);
        EXPECT_EQ(told, 1);
        if (c.ngAfter) {
            EXPECT_EQ(rsk.Ng()->rawDouble(), c.ngAfter);
        }
    }
}

TEST_F(Document, ACaseAddedLaterIsWatchedToo)
{
    DocumentController controller;
    auto added = std::make_shared<RiskObject>();
    auto list = controller.doc().project().rsk();
    list.push_back(added);
    controller.doc().project().setRsk(list);
    ASSERT_TRUE(controller.saveAs(dir.filePath("w.lps")).ok());
    added->setSomeId(QUuid::createUuid());
    EXPECT_TRUE(controller.isModified());
}

TEST_F(Document, LoadAndSaveProjectKeepTheStoredValues)
{
    LpsProject stored;
    stored.setName("stored");
    stored.setRsk({namedCase("a"), namedCase("b")});
    const QString path = dir.filePath("s.lps");
    ASSERT_TRUE(stored.saveProject(path));
    EXPECT_EQ(stored.filePath(), path);

    LpsProject loaded;
    ASSERT_TRUE(loaded.loadProject(path));
    EXPECT_EQ(loaded.name(), "stored");
    EXPECT_EQ(loaded.projectId(), stored.projectId());
    EXPECT_EQ(loaded.projectCreated(), stored.projectCreated());
    EXPECT_EQ(loaded.filePath(), path);
    EXPECT_EQ(caseNames(loaded), (QStringList{"a", "b"}));

    LpsProject untouched;
    const QString before = untouched.name();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(untouched.loadProject(dir.filePath("nothing.lps")));
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("ERROR: ", 0), 0u);
    EXPECT_EQ(untouched.name(), before);
    EXPECT_FALSE(untouched.filePath().has_value());
}

TEST_F(Document, TheControllerTellsWhatChangedOnceForEachEdit)
{
    DocumentController controller;
    LpsDoc& doc = controller.doc();
    std::vector<std::pair<RiskObject*, EditedFields>> edits;
    int shownSwitched = 0;
    int projectChanged = 0;
    std::vector<std::pair<BuildingBlock*, EditedFields>> buildingEdits;
    QObject::connect(&controller, &DocumentController::caseEdited,
                     [&](RiskObject* rsk, const EditedFields& fields) { edits.emplace_back(rsk, fields); });
    QObject::connect(&controller, &DocumentController::shownCaseChanged, [&] { ++shownSwitched; });
    QObject::connect(&controller, &DocumentController::projectChanged, [&] { ++projectChanged; });
    QObject::connect(&controller, &DocumentController::buildingEdited,
                     [&](BuildingBlock* block, const EditedFields& fields) {
                         buildingEdits.emplace_back(block, fields);
                     });
    RiskObject& basic = *doc.project().rsk().front();

    // A user's edit: Ng and the Td it derives, a new someId, told once, naming both fields.
    using R = RiskObject;
    const ParamBinding ng = ParamBinding::to<R>([&] { return &basic; }, &R::Ng, &R::setNg);
    const QUuid before = basic.someId();
    controller.editCase(&basic, [&] { ng.write([](RiskParam& p) { p.setRawDouble(2.5); }); });
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].first, &basic);
    EXPECT_TRUE(edits[0].second.names(fieldKey(basic.Ng())));
    EXPECT_TRUE(edits[0].second.names(fieldKey(basic.Td())));
    EXPECT_FALSE(edits[0].second.names(fieldKey(basic.Cd())));
    EXPECT_NE(basic.someId(), before);
    EXPECT_TRUE(controller.isModified());

    // A name: told once, without a renewal.
    edits.clear();
    const QUuid named = basic.someId();
    controller.editCase(
        &basic, [&] { basic.zones().front()->setName("Z"); }, DocumentController::Renewal::none);
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_TRUE(edits[0].second.names(fieldKey(basic.zones().front()->name())));
    EXPECT_EQ(basic.someId(), named);

    // A variant added: the project changed; the shown case stays the basic case.
    auto variant = std::make_shared<RiskObject>();
    doc.project().setRsk({doc.project().rsk().front(), variant});
    EXPECT_EQ(projectChanged, 1);
    EXPECT_EQ(shownSwitched, 0);
    // The variant's edits are heard as well, from the moment it is in the list; a zone added to it
    // later is heard through it.
    edits.clear();
    auto zones = variant->zones();
    zones.push_back(std::make_shared<RiskZone>(QStringLiteral("added")));
    controller.editCase(variant.get(), [&] { variant->setZones(zones); });
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].first, variant.get());
    edits.clear();
    zones.back()->setName("renamed");
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_TRUE(edits[0].second.names(fieldKey(zones.back()->name())));

    // Another shown case; an index past the list shows the last case, which is no switch then.
    doc.docState().setCurrentCase(1);
    EXPECT_EQ(shownSwitched, 1);
    EXPECT_EQ(controller.shownCase(), variant.get());
    doc.docState().setCurrentCase(5);
    EXPECT_EQ(shownSwitched, 1);
    EXPECT_EQ(controller.shownCase(), variant.get());
    // The list shrinks under the shown index: the pages show the basic case now, and the case no
    // longer in the list is heard no more.
    doc.project().setRsk({doc.project().rsk().front()});
    EXPECT_EQ(shownSwitched, 2);
    EXPECT_EQ(controller.shownCase(), &basic);
    edits.clear();
    variant->setName("gone");
    EXPECT_TRUE(edits.empty());

    // The roof of a block, written in the block panel: one edit of that block, naming its roof.
    BuildingBlock& block = *doc.project().building().blocks().front();
    BuildingBlockControlData state;
    BlockPropertiesModel panel(controller, doc.project().building().blocks().front(), state);
    panel.commit(BlockPropertiesModel::Field::offsetW, "3");
    ASSERT_EQ(buildingEdits.size(), 1u);
    EXPECT_EQ(buildingEdits[0].first, &block);
    EXPECT_TRUE(buildingEdits[0].second.names(fieldKey(block.roof())));
    // A block added: the building's list, told once.
    buildingEdits.clear();
    controller.editBuilding(nullptr,
                            [&] { doc.project().building().addBlock(BuildingBlock::rectangular("n", 1, 1, 1)); });
    ASSERT_EQ(buildingEdits.size(), 1u);
    EXPECT_EQ(buildingEdits[0].first, nullptr);
}

// Two blocks may hold one roof object, as a file may give them one: a change of that roof, made
// through either block, is told for each block that holds it, naming its roof; any other field is
// told for its own block alone.
TEST_F(Document, AChangeOfASharedRoofIsToldForEveryBlockThatHoldsIt)
{
    DocumentController controller;
    BuildingObject& building = controller.project().building();
    auto roof = std::make_shared<BuildingRoof>(3);
    const auto a = BuildingBlock::rectangular("A", 10, 8, 6, roof);
    const auto b = BuildingBlock::rectangular("B", 6, 8, 6, roof);
    const auto c = BuildingBlock::rectangular("C", 6, 8, 6, std::make_shared<BuildingRoof>(3));
    controller.editBuilding(nullptr, [&] { building.setBlocks({a, b, c}); });
    BuildingBlockControlData state;
    BlockPropertiesModel panelOfA(controller, a, state);
    std::vector<std::pair<BuildingBlock*, EditedFields>> told;
    QObject::connect(&controller, &DocumentController::buildingEdited,
                     [&](BuildingBlock* block, const EditedFields& fields) { told.emplace_back(block, fields); });
    using Field = BlockPropertiesModel::Field;
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<BuildingBlock*> toldFor; // in this order
    };
    const Case cases[] = {
        {"the roof height in the panel of A", [&] { panelOfA.commit(Field::gableHeight, "0"); }, {a.get(), b.get()}},
        {"a ridge offset of B, outside an edit",
         [&] { b->editRoof([](BuildingRoof& r) { r.offsetW = 2; }); },
         {b.get(), a.get()}},
        {"the length of A", [&] { panelOfA.commit(Field::length, "12"); }, {a.get()}},
        {"the name of A", [&] { panelOfA.setName("Hall"); }, {a.get()}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        told.clear();
        k.change();
        ASSERT_EQ(told.size(), k.toldFor.size());
        for (std::size_t i = 0; i < told.size(); ++i) {
            EXPECT_EQ(told[i].first, k.toldFor[i]) << i;
            if (i > 0) {
                EXPECT_TRUE(told[i].second.names(fieldKey(told[i].first->roof()))) << i;
            }
        }
    }
    EXPECT_EQ(b->roof()->gableHeight, 0);
    EXPECT_EQ(b->roof()->type(), BuildingRoofType::flat);
}

// Every zone holds one entry per line by the time an edit is told, whatever the edit did to the
// lines.
TEST_F(Document, AnEditIsToldWithThePerLineListsInStep)
{
    DocumentController controller;
    RiskObject& rsk = *controller.project().rsk().front();
    const std::size_t lines = rsk.lines().size();
    std::vector<std::size_t> seen;
    QObject::connect(&controller, &DocumentController::caseEdited, [&] {
        for (const RiskZonePtr& zone : rsk.zones())
            seen.push_back(zone->Pspd().size() * 10 + zone->Ks3().size());
    });
    controller.editCase(&rsk, [&] {
        auto list = rsk.lines();
        list.push_back(std::make_shared<RiskLine>(QStringLiteral("new")));
        rsk.setLines(list);
    });
    ASSERT_FALSE(seen.empty());
    for (std::size_t s : seen)
        EXPECT_EQ(s, (lines + 1) * 11);
    seen.clear();
    controller.editCase(&rsk, [&] { rsk.setLines({rsk.lines().front()}); });
    ASSERT_FALSE(seen.empty());
    for (std::size_t s : seen)
        EXPECT_EQ(s, 11u);
}

// When the document's project object is replaced, the controller hears the new project's cases
// and no longer the old one's.
TEST_F(Document, TheControllerFollowsAReplacedProject)
{
    DocumentController controller;
    LpsDoc& doc = controller.doc();
    std::vector<RiskObject*> edited;
    int projectChanged = 0;
    QObject::connect(&controller, &DocumentController::caseEdited, [&](RiskObject* rsk) { edited.push_back(rsk); });
    QObject::connect(&controller, &DocumentController::projectChanged, [&] { ++projectChanged; });
    const std::shared_ptr<LpsProject> old = doc.projectPtr();
    RiskObject* oldCase = old->rsk().front().get();

    doc.setProject(std::make_shared<LpsProject>());
    EXPECT_EQ(projectChanged, 1);
    EXPECT_EQ(controller.shownCase(), doc.project().rsk().front().get());

    RiskObject* newCase = doc.project().rsk().front().get();
    oldCase->setName("old");
    newCase->setName("new");
    EXPECT_EQ(edited, std::vector<RiskObject*>{newCase});
}

// A creation date with a fraction of a millisecond, as another program may store it, survives
// opening and saving again: the saved file holds what the opened one held, byte for byte once the
// library that wrote the opened one writes it again in its own layout.
TEST_F(Document, ASubMillisecondCreationDateTravelsThroughOpenAndSave)
{
    LpsProject project;
    project.setName("Склад №3");
    project.setRsk({namedCase("Базовый"), namedCase("Вариант 1")});
    Bplist file = Bplist::parse(project.archivedData());
    ASSERT_TRUE(file.valid());
    const auto root = file.uid({"$top", "root"});
    ASSERT_TRUE(root.has_value());
    const auto date = file.objectUid(*root, "projectCreated");
    ASSERT_TRUE(date.has_value());
    file.setKey(*date, "NS.time", Bplist::Value::real(757382400.123456));
    const QByteArray stored = file.bytes();
    const QString path = write("dated.lps", stored);

    DocumentController controller;
    ASSERT_TRUE(controller.open(path).ok());
    EXPECT_EQ(controller.doc().project().projectCreated().secondsSince2001, 757382400.123456);
    EXPECT_EQ(controller.doc().project().projectId(), project.projectId());
    EXPECT_EQ(controller.doc().project().name(), "Склад №3");
    const QString again = dir.filePath("again.lps");
    ASSERT_TRUE(controller.saveAs(again).ok());
    const Bplist saved = Bplist::parse(contents(again));
    ASSERT_TRUE(saved.valid());
    EXPECT_EQ(saved.bytes(), stored);
}

// Every value of the file that the reader cannot take is replaced by its default, and said so:
// one "ERROR: " line naming the key.
TEST_F(Document, EveryRepairOfTheReaderIsReported)
{
    std::vector<RiskObjectPtr> keep;
    const auto named = [&keep](const char* name) {
        keep.push_back(namedCase(QString::fromUtf8(name)));
        return keep.back().get();
    };
    // A whole project whose archive a case edits by hand.
    const auto edited = [](const std::function<void(Bplist&, std::uint64_t root)>& edit) {
        LpsProject project;
        project.setRsk({namedCase("zero")});
        Bplist file = Bplist::parse(project.archivedData());
        edit(file, *file.uid({"$top", "root"}));
        return file.bytes();
    };
    struct Case {
        const char* what;
        QByteArray file;
        const char* key; // named in the first error line
        std::function<void(const LpsProject&)> check;
        int lines = 1;
    };
    const std::vector<Case> cases = {
        {"a name stored as an integer", shapedFile([&](KeyedArchiver& c) {
             c.encodeInteger("name", 7);
             c.encodeInteger("cases", 1);
             c.encodeObject("case_0", named("zero"));
         }),
         "\"name\"",
         [](const LpsProject& p) {
             EXPECT_EQ(p.name(), "");
             EXPECT_EQ(caseNames(p), QStringList({"zero"}));
         }},
        {"a case count of 2^62", shapedFile([&](KeyedArchiver& c) {
             c.encodeInteger("cases", std::int64_t(1) << 62);
             c.encodeObject("case_0", named("zero"));
             c.encodeObject("case_1", named("one"));
         }),
         "\"cases\"",
         [](const LpsProject& p) {
             EXPECT_EQ(caseNames(p), QStringList({"zero", "one"}));
         }},
        {"a count of 0 with case_0 present", shapedFile([&](KeyedArchiver& c) {
             c.encodeInteger("cases", 0);
             c.encodeObject("case_0", named("zero"));
         }),
         "\"cases\"",
         [](const LpsProject& p) {
             ASSERT_EQ(p.rsk().size(), 1u);
             EXPECT_EQ(p.rsk()[0]->name(), RiskObject().name());
         }},
        {"cases 3 with two present", shapedFile([&](KeyedArchiver& c) {
             c.encodeInteger("cases", 3);
             c.encodeObject("case_0", named("zero"));
             c.encodeObject("case_2", named("two"));
         }),
         "\"cases\"",
         [](const LpsProject& p) {
             EXPECT_EQ(caseNames(p), QStringList({"zero", "two"}));
         }},
        {"a case key beyond the count", shapedFile([&](KeyedArchiver& c) {
             c.encodeInteger("cases", 1);
             c.encodeObject("case_0", named("zero"));
             c.encodeObject("case_1", named("one"));
         }),
         "\"case_1\"", [](const LpsProject& p) { EXPECT_EQ(caseNames(p), QStringList({"zero"})); }},
        {"a case key holding a text", shapedFile([&](KeyedArchiver& c) {
             c.encodeInteger("cases", 2);
             c.encodeObject("case_0", named("zero"));
             c.encodeString("case_1", "not a case");
         }),
         "\"case_1\"", [](const LpsProject& p) { EXPECT_EQ(caseNames(p), QStringList({"zero"})); }},
        {"dimensionL stored as a text", edited([](Bplist& f, std::uint64_t root) {
             const auto text = f.append(Bplist::Value::string("12"));
             f.setKey(*f.objectUid(root, "case_0"), "dimensionL", Bplist::Value::uid(std::int64_t(text)));
         }),
         ", L: ",
         [](const LpsProject& p) {
             ASSERT_EQ(p.rsk().size(), 1u);
             EXPECT_EQ(p.rsk()[0]->dimensionL()->value(), 12);
         }},
        {"a roof object of another class", edited([](Bplist& f, std::uint64_t root) {
             const auto building = *f.objectUid(root, "building");
             const auto blocks = *f.arrayUids(*f.objectUid(building, "blocks"));
             f.setKey(blocks.front(), "roof", Bplist::Value::uid(std::int64_t(*f.objectUid(root, "case_0"))));
         }),
         "крыша",
         [](const LpsProject& p) {
             // No block is built without the roof its file should hold: it is left out, told.
             EXPECT_EQ(p.building().blocks().size(), BuildingObject().blocks().size() - 1);
             EXPECT_EQ(p.building().leftOutBlocks(), (std::vector<std::size_t>{1}));
         },
         2},
        {"a creation date of another class", edited([](Bplist& f, std::uint64_t root) {
             f.setKey(root, "projectCreated", Bplist::Value::uid(std::int64_t(*f.objectUid(root, "projectId"))));
         }),
         "\"projectCreated\"", [](const LpsProject& p) { EXPECT_EQ(caseNames(p), QStringList({"zero"})); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        const ProjectReading reading = readProject(c.file);
        const QStringList lines =
            QString::fromStdString(testing::internal::GetCapturedStderr()).split('\n', Qt::SkipEmptyParts);
        ASSERT_TRUE(reading.project);
        ASSERT_EQ(lines.size(), c.lines) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines[0].startsWith("ERROR: ")) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(QString::fromUtf8(c.key))) << lines[0].toStdString();
        c.check(*reading.project);
    }
}

// ---- Files that hold more than the program can (fixtures written by plistlib) ----------------

namespace {

QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(TAVIX_SOURCE_DIR "/tests/platform/fixtures/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The project of a file and the console lines its reading printed.
struct ReadWithLines {
    std::shared_ptr<LpsProject> project;
    QStringList lines;
    FileRepairs repairs; // kept for the window
};

ReadWithLines readCapturing(const QByteArray& bytes)
{
    testing::internal::CaptureStderr();
    const ProjectReading reading = readProject(bytes);
    return {reading.project,
            QString::fromStdString(testing::internal::GetCapturedStderr()).split('\n', Qt::SkipEmptyParts),
            reading.repairs};
}

} // namespace

// The number a file stores, as plistlib reads it: a real (NaN and the infinities by their names)
// or an integer.
double storedNumber(const QJsonValue& value)
{
    const QJsonObject scalar = value.toObject();
    if (scalar.contains("int"))
        return scalar["int"].toDouble();
    const QJsonValue real = scalar["real"];
    if (real.isString())
        return real.toString() == "nan" ? std::nan("") : real.toString().startsWith('-') ? -HUGE_VAL : HUGE_VAL;
    return real.toDouble();
}

// A number of a block beyond the largest value of its kind, or below its lowest (0 for a size), is
// no number the block's field takes: the block is not built from the bound, it is left out, each
// such number told in an "ERROR: " line naming its key; a number at the bound is as stored. A case
// holding such numbers is not computed from the bounds either: it is left out, told by its first
// reason, and the project keeps a new case. The stored numbers are taken from the file by
// plistlib, not by our reader.
TEST_F(Document, NumbersBeyondTheBoundsOfTheirKindLeaveTheirBlockAndTheirCaseOut)
{
    const QByteArray bytes = fixture("numbers_beyond_bounds.lps");
    const QJsonObject root = test::readWithPlistlib(bytes)["root"].toObject();
    ASSERT_FALSE(root.isEmpty());
    const QJsonObject storedBlock = root["building"].toObject()["blocks"].toArray()[0].toObject();
    const QJsonObject storedRoof = storedBlock["roof"].toObject();
    struct Row {
        bool inRoof;
        const char* key;
        const char* words; // the field as the line names it
        double stored;     // what plistlib finds in the file
        bool told;
    };
    // clang-format off
    const Row rows[] = {
        {false, "height",    "высота стен",        49000, true},
        {false, "width",     "ширина",             -5,    true},
        {false, "positionX", "положение X",        -2e4,  true},
        {false, "length",    "длина",              1e4,   false},
        {true,  "offsetW",   "положение конька W", 1e5,   true},
    };
    // clang-format on
    const ReadWithLines read = readCapturing(bytes);
    ASSERT_TRUE(read.project);
    int told = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(storedNumber((r.inRoof ? storedRoof : storedBlock)[r.key]), r.stored);
        const QString field = QString::fromUtf8("ERROR: здание, блок 1 «Block», %1: ").arg(QString::fromUtf8(r.words));
        const auto named = std::count_if(read.lines.begin(), read.lines.end(),
                                         [&](const QString& line) { return line.startsWith(field); });
        EXPECT_EQ(named, r.told ? 1 : 0) << read.lines.join('\n').toStdString();
        told += r.told;
    }
    EXPECT_TRUE(read.project->building().blocks().empty());
    EXPECT_EQ(read.project->building().leftOutBlocks(), (std::vector<std::size_t>{1}));
    // The block's lines, the one that leaves it out; the case's first reason (the line's length of
    // 20 km, where 10 km is the bound), the line that leaves it out, and the new case the project
    // keeps.
    ASSERT_EQ(read.lines.size(), told + 4) << read.lines.join('\n').toStdString();
    EXPECT_TRUE(read.lines[told].contains(QString::fromUtf8("блок 1 не прочитан и пропущен")))
        << read.lines[told].toStdString();
    const QString reason = read.lines[told + 1];
    EXPECT_TRUE(reason.contains(", L_L: ") && reason.contains("20000")) << reason.toStdString();
    EXPECT_TRUE(reason.startsWith(QString::fromUtf8("ERROR: вариант 1 из файла, «Beyond»"))) << reason.toStdString();
    ASSERT_EQ(read.project->rsk().size(), 1u);
    EXPECT_EQ(read.project->rsk()[0]->name(), RiskObject().name());
    // The window is told the same lines, the names from the file set apart.
    QStringList lines = read.lines;
    lines.replaceInStrings(QRegularExpression("^ERROR: "), QString());
    QStringList shown = read.repairs.lines();
    EXPECT_TRUE(shown.join("").contains(QString::fromUtf8("блок 1 «\u2068Block\u2069»")))
        << shown.join('\n').toStdString();
    for (QString& line : shown)
        line = consoleText(line);
    EXPECT_EQ(shown, lines);
}

// A file written before the bounds, with the hours of a leap year in a zone, says a presence the
// field does not take: the case is not computed from the bound, it is left out and told.
TEST_F(Document, ALeapYearsHoursLeaveTheCaseOut)
{
    const ReadWithLines read = readCapturing(fixture("leap_year.lps"));
    ASSERT_TRUE(read.project);
    EXPECT_EQ(read.project->casesLeftOut(), 1u);
    ASSERT_EQ(read.lines.size(), 3) << read.lines.join('\n').toStdString();
    EXPECT_TRUE(read.lines[0].contains(", t_z: ") && read.lines[0].contains("8784")) << read.lines[0].toStdString();
}

// One entry of the block list that is no block (another object, the null object) is left out and
// told, by its place; the other blocks stay, a save writes them, and the building editor can say
// which were left out. A case whose zone list holds a line is not computed from what is left: it
// is left out and told, and a file with no other case keeps a new one.
TEST_F(Document, ABadBlockIsLeftOutAloneAndABadZoneCostsTheCase)
{
    const ReadWithLines read = readCapturing(fixture("one_bad_element.lps"));
    ASSERT_TRUE(read.project);
    const LpsProject& p = *read.project;
    QStringList blocks;
    for (const auto& block : p.building().blocks())
        blocks << block->name();
    EXPECT_EQ(blocks, QStringList({"Block", "Second"}));
    EXPECT_EQ(p.building().leftOutBlocks(), (std::vector<std::size_t>{2, 3}));
    ASSERT_EQ(p.rsk().size(), 1u);
    EXPECT_EQ(p.rsk()[0]->name(), RiskObject().name()) << "a new case";
    ASSERT_EQ(read.lines.size(), 5) << read.lines.join('\n').toStdString();
    EXPECT_TRUE(read.lines[0].contains(QString::fromUtf8("блок 2 ")) && !read.lines[0].contains("Building"))
        << read.lines[0].toStdString();
    EXPECT_TRUE(read.lines[1].contains(QString::fromUtf8("блок 3 "))) << read.lines[1].toStdString();
    EXPECT_TRUE(read.lines[2].contains("«zones»") && read.lines[2].contains(" 2 ")) << read.lines[2].toStdString();
    const auto again = readProject(p.archivedData()).project;
    ASSERT_TRUE(again);
    EXPECT_EQ(again->building().blocks().size(), 2u);
}

// Names from a file are cut to a length no person types, never in the middle of a character, and
// each cut is told; the 30 zones sharing one stored name get it each.
TEST_F(Document, NamesFromAFileAreCutToABound)
{
    const ReadWithLines read = readCapturing(fixture("long_names.lps"));
    ASSERT_TRUE(read.project);
    const LpsProject& p = *read.project;
    const qsizetype bound = KeyedUnarchiver::maxNameLength;
    const RiskObject& c = *p.rsk()[0];
    ASSERT_EQ(c.zones().size(), 30u);
    for (const auto& zone : c.zones())
        EXPECT_EQ(zone->name(), QString(255, 'Z') + QString::fromUtf8("\U0001F600")); // one character, two units
    EXPECT_EQ(c.name(), QString(bound, 'C'));
    EXPECT_EQ(c.lines()[0]->name(), QString(bound, 'L'));
    EXPECT_EQ(p.name(), QString(bound, 'P'));
    EXPECT_EQ(p.building().name(), QString(bound, 'B'));
    EXPECT_EQ(p.building().blocks()[0]->name(), QString(bound, 'K'));
    // One line for each name cut, the zones' one stored name in each zone.
    EXPECT_EQ(read.lines.filter("50255").size(), 30) << read.lines.join('\n').toStdString();
    // Each cut is told as the name's owner's, a zone's as the zone's.
    EXPECT_EQ(read.lines.filter(QString::fromUtf8(", зона 30 «ZZZ")).size(), 1) << read.lines.join('\n').toStdString();
    EXPECT_EQ(read.lines.filter(" 300 ").size(), 5) << read.lines.join('\n').toStdString();
}

// A project holds five cases: a file with more opens with the first five and says so once; keys
// that name one stored case give cases of their own, however many keys the file holds, and each
// key given a copy says so.
TEST_F(Document, AFileGivesAtMostFiveCasesEachItsOwn)
{
    struct Row {
        const char* file;
        QStringList names;
        const char* leftOut; // the first key left out, named in the first error line
        QStringList copies;  // the keys that name a case named before, one error line each
    };
    // clang-format off
    const Row rows[] = {
        {"six_cases.lps",           {"Case 1", "Case 2", "Case 3", "Case 4", "Case 5"}, "case_5", {}},
        {"one_case_20001_keys.lps", {"Shared", "Shared", "Shared", "Shared", "Shared"}, "case_5", {"case_1", "case_2", "case_3", "case_4"}},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        const ReadWithLines read = readCapturing(fixture(r.file));
        ASSERT_TRUE(read.project);
        const LpsProject& p = *read.project;
        EXPECT_EQ(caseNames(p), r.names);
        ASSERT_EQ(read.lines.size(), 1 + r.copies.size()) << read.lines.join('\n').toStdString();
        EXPECT_TRUE(read.lines[0].startsWith("ERROR: ")) << read.lines[0].toStdString();
        EXPECT_TRUE(read.lines[0].contains(QLatin1String(r.leftOut))) << read.lines[0].toStdString();
        for (qsizetype i = 0; i < r.copies.size(); ++i) {
            const QString& line = read.lines[1 + i];
            EXPECT_TRUE(line.startsWith("ERROR: ") && line.contains("\"" + r.copies[i] + "\"")
                        && line.contains("case_0"))
                << line.toStdString();
        }

        // Every case, line, zone and value is its own: an edit of one case reaches no other.
        std::set<const void*> objects;
        for (const RiskObjectPtr& c : p.rsk()) {
            objects.insert(c.get());
            objects.insert(c->Ng().get());
            for (const RiskLinePtr& line : c->lines())
                objects.insert(line.get());
            for (const RiskZonePtr& zone : c->zones())
                objects.insert(zone.get());
        }
        EXPECT_EQ(objects.size(), p.rsk().size() * (2 + p.rsk()[0]->lines().size() + p.rsk()[0]->zones().size()));
        p.rsk()[1]->setName("renamed");
        p.rsk()[1]->zones()[0]->nz()->setRawDouble(42);
        EXPECT_EQ(p.rsk()[0]->name(), r.names[0]);
        EXPECT_NE(p.rsk()[0]->zones()[0]->nz()->value(), 42);
    }
}

// The reader tells what it repaired in the system's language, as the Language pane promises for
// error messages, whatever the interface speaks: whose value as the window names it, the numbers
// and the key left out as stored, the sentence around them Russian or Ukrainian.
using ReaderConsoleLines = test::RussianTextsTest;

TEST_F(ReaderConsoleLines, SpeakTheSystemLanguage)
{
    struct Row {
        const char* file;
        const char* language;
        const char* key; // picks the line among those the reading printed
        const char* line;
    };
    // clang-format off
    const Row rows[] = {
        {"numbers_beyond_bounds.lps", "ru", "L_L",     "ERROR: вариант 1 из файла, «Beyond», линия 1 «Line 1», L_L: в файле 20000.0, больше наибольшего значения 10000; меньшее значение занизило бы риск"},
        {"numbers_beyond_bounds.lps", "uk", "L_L",     "ERROR: варіант 1 з файлу, «Beyond», лінія 1 «Line 1», L_L: у файлі 20000.0, більше за найбільше значення 10000; менше значення занизило б ризик"},
        {"six_cases.lps",             "ru", "case_5",  "ERROR: проект: \"cases\" называет 6 вариантов; проект содержит не больше 5, поэтому варианты начиная с case_5 пропущены"},
        {"six_cases.lps",             "uk", "case_5",  "ERROR: проєкт: \"cases\" називає 6 варіантів; проєкт містить не більше ніж 5, тому варіанти починаючи з case_5 пропущено"},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.file) + " " + r.language);
        setSystemLanguageForTesting(QString::fromLatin1(r.language));
        settings::setString("language", QString::fromLatin1(r.language) == "ru" ? "uk" : "ru");
        const ReadWithLines read = readCapturing(fixture(r.file));
        ASSERT_TRUE(read.project);
        const QStringList named = read.lines.filter(QString::fromUtf8(r.key));
        ASSERT_EQ(named.size(), 1) << read.lines.join('\n').toStdString();
        EXPECT_EQ(named[0], QString::fromUtf8(r.line));
    }
    setSystemLanguageForTesting(std::nullopt);
}
