// The lock beside a document: what it says of its holder, which locks found in the folder are
// honoured and which are taken over, and where none can be made.
#include "document/documentLock.h"
#include "platform/descriptor.h"
#include "platform/fileAccess.h"
#include "support/as_user.h"
#include "support/read_only_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tavix;
using Result = DocumentLock::Attempt::Result;

namespace {

class Lock : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile file(document());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("project");
    }
    QString document() const { return QDir(QFileInfo(dir.path()).canonicalFilePath()).filePath("a.lps"); }
    QString lockFile() const { return DocumentLock::lockPathFor(document()); }

    // A lock file as a holder would leave it (at the lock's name unless another is given), last
    // renewed `age` ago.
    void leaveLock(const QByteArray& text, std::chrono::seconds age, const QString& at = {}) const
    {
        const QString path = at.isEmpty() ? lockFile() : at;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        const timespec renewed{::time(nullptr) - age.count(), 0};
        const timespec times[2] = {renewed, renewed};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }

    QTemporaryDir dir;
};

QByteArray lockOf(const QString& host, qint64 pid)
{
    return "Tavix Tools document lock\nuser=someone\nhost=" + host.toUtf8() + "\npid=" + QByteArray::number(pid)
           + "\nsince=2026-01-02T03:04:05Z\n";
}

// The number of a process that has ended.
qint64 goneProcess()
{
    QProcess p;
    p.start("/bin/true", {});
    EXPECT_TRUE(p.waitForStarted());
    const qint64 pid = p.processId();
    EXPECT_TRUE(p.waitForFinished());
    return pid;
}

} // namespace

// The lock sits beside the file that every name of the document leads to, names its holder,
// is readable by every user of the folder whatever the umask, is no project file, and goes when
// released.
TEST_F(Lock, NamesItsHolderBesideTheDocumentAndGoesWhenReleased)
{
    ASSERT_TRUE(QFile::link(document(), dir.filePath("other name.lps")));
    EXPECT_EQ(DocumentLock::lockPathFor(dir.filePath("other name.lps")), lockFile());
    EXPECT_EQ(QFileInfo(lockFile()).dir().canonicalPath(), QFileInfo(document()).dir().canonicalPath());

    DocumentLock lock;
    const mode_t umask = ::umask(077);
    const DocumentLock::Attempt attempt = lock.take(document());
    ::umask(umask);
    ASSERT_EQ(attempt.result, Result::taken) << attempt.reason().toStdString();
    EXPECT_TRUE(lock.isHeld());
    EXPECT_EQ(lock.lockPath(), lockFile());

    const auto holder = DocumentLock::holderOf(lockFile());
    ASSERT_TRUE(holder.has_value());
    EXPECT_EQ(holder->user, QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name));
    EXPECT_EQ(holder->host, QSysInfo::machineHostName());
    EXPECT_EQ(holder->processId, QCoreApplication::applicationPid());
    EXPECT_TRUE(holder->since.isValid());
    EXPECT_LE(holder->since, QDateTime::currentDateTimeUtc());
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(lockFile()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644);
    EXPECT_EQ(QDir(dir.path()).entryList({"*.lps"}, QDir::Files | QDir::Hidden),
              (QStringList{"a.lps", "other name.lps"}));

    lock.release();
    EXPECT_FALSE(lock.isHeld());
    EXPECT_FALSE(QFileInfo::exists(lockFile()));
}

// A lock that this process holds through another object is held by a live process: the second
// taker is refused and told who holds it, until the first lets go.
TEST_F(Lock, ALiveHolderKeepsIt)
{
    DocumentLock first;
    ASSERT_EQ(first.take(document()).result, Result::taken);
    DocumentLock second;
    const DocumentLock::Attempt refused = second.take(document());
    EXPECT_EQ(refused.result, Result::heldElsewhere);
    ASSERT_TRUE(refused.holder.has_value());
    EXPECT_EQ(refused.holder->processId, QCoreApplication::applicationPid());
    EXPECT_FALSE(refused.stale);
    EXPECT_FALSE(second.isHeld());
    EXPECT_TRUE(QFileInfo::exists(lockFile()));

    first.release();
    EXPECT_EQ(second.take(document()).result, Result::taken);
}

// A lock found in the folder: one of a process of this host that is gone, or that does not hold
// it, is taken over without a word; another host's is honoured while it is renewed, and when it
// is not, only with consent; a file that names nobody is one being written, unless it is old.
TEST_F(Lock, ALockFoundIsJudgedByItsHolder)
{
    const QString here = QSysInfo::machineHostName();
    const qint64 gone = goneProcess();
    const qint64 self = QCoreApplication::applicationPid();
    using std::chrono::hours;
    using std::chrono::seconds;
    struct Case {
        const char* what;
        QByteArray text;
        seconds age;
        bool consent;
        Result result;
        bool stale;
        bool holderNamed;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"a process of this host that is gone",           lockOf(here, gone),           seconds(0),    false, Result::taken,         false, false},
        {"a live process that does not hold it",          lockOf(here, self),           seconds(0),    false, Result::taken,         false, false},
        {"another host, renewed lately",                  lockOf("elsewhere.invalid", 4242), seconds(60), false, Result::heldElsewhere, false, true},
        {"another host, renewed lately, consent given",   lockOf("elsewhere.invalid", 4242), seconds(60), true,  Result::heldElsewhere, false, true},
        {"another host, not renewed for two hours",       lockOf("elsewhere.invalid", 4242), hours(2),    false, Result::heldElsewhere, true,  true},
        {"another host, not renewed, consent given",      lockOf("elsewhere.invalid", 4242), hours(2),    true,  Result::taken,         false, false},
        {"another host, its time two days ahead",         lockOf("elsewhere.invalid", 4242), hours(-48),  false, Result::heldElsewhere, true,  true},
        {"another host, its time a minute ahead",         lockOf("elsewhere.invalid", 4242), seconds(-60), false, Result::heldElsewhere, false, true},
        {"a lock being written",                          "",                           seconds(0),    false, Result::heldElsewhere, false, false},
        {"a lock cut short long ago",                     "Tavix Tools document lock\nus", hours(1),   false, Result::taken,         false, false},
        {"no lock of ours, long ago",                     "something else",             hours(1),      false, Result::taken,         false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        leaveLock(c.text, c.age);
        DocumentLock lock;
        const DocumentLock::Attempt attempt = lock.take(document(), c.consent);
        EXPECT_EQ(attempt.result, c.result);
        EXPECT_EQ(attempt.stale, c.stale);
        EXPECT_EQ(attempt.holder.has_value(), c.holderNamed);
        if (c.holderNamed) {
            EXPECT_EQ(attempt.holder->host, "elsewhere.invalid");
            EXPECT_EQ(attempt.holder->processId, 4242);
            EXPECT_EQ(attempt.holder->user, "someone");
            EXPECT_EQ(attempt.holder->since, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
        }
        const auto now = DocumentLock::holderOf(lockFile());
        if (c.result == Result::taken) {
            ASSERT_TRUE(now.has_value());
            EXPECT_EQ(now->processId, self);
            EXPECT_EQ(now->host, here);
        } else {
            QFile file(lockFile());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), c.text) << "the lock found stays as it was";
        }
        lock.release();
        QFile::remove(lockFile());
    }
}

// Where no lock can be made, the taker hears why, and nothing is left behind.
TEST_F(Lock, WhereNoneCanBeMadeTheReasonIsGiven)
{
    struct Case {
        const char* what;
        QString document;
    };
    const QString longName = dir.filePath(QString(251, 'n') + ".lps");
    QFile named(longName);
    ASSERT_TRUE(named.open(QIODevice::WriteOnly));
    named.close();
    const std::vector<Case> cases = {
        {"a folder that cannot be written", document()},
        {"a name too long for the lock beside it", longName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ReadOnlyFolder readOnly(c.document == document() ? dir.path() : QString());
        ASSERT_TRUE(readOnly.ok());
        DocumentLock lock;
        const DocumentLock::Attempt attempt = lock.take(c.document);
        EXPECT_EQ(attempt.result, Result::unavailable);
        EXPECT_FALSE(attempt.reason().isEmpty());
        EXPECT_FALSE(lock.isHeld());
        readOnly.restore();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "the two documents alone";
    }
}

// A lock taken over by another taker (with its user's consent) is theirs: letting go of one's own
// leaves theirs in place.
TEST_F(Lock, ReleaseLeavesALockTakenOverByAnother)
{
    DocumentLock lock;
    ASSERT_EQ(lock.take(document()).result, Result::taken);
    ASSERT_TRUE(QFile::remove(lockFile()));
    leaveLock(lockOf("elsewhere.invalid", 4242), std::chrono::seconds(0));
    lock.release();
    const auto holder = DocumentLock::holderOf(lockFile());
    ASSERT_TRUE(holder.has_value());
    EXPECT_EQ(holder->host, "elsewhere.invalid");
}

// What stands at the lock's name and is no lock blocks it, says what it is, and stays: no such file
// is taken for a holder (naming nobody for ever) or for no lock at all (a writer without one). A
// readable file of another user's (his notes, a second name of his project) is named with its owner
// and never removed (once it was removed, after ten seconds, without a word).
TEST_F(Lock, WhatIsNoLockAtItsNameBlocksItAndIsNamed)
{
    TAVIX_NEEDS_ROOT();
    using Stray = DocumentLock::Attempt::Stray;
    const QByteArray name = QFile::encodeName(lockFile());
    // Another user's project, elsewhere on the disk, readable by all.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString notes = elsewhere.filePath("his.lps");
    {
        QFile f(notes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("his project") == 11);
    }
    // Left long enough that no lock of an older copy could still be being written.
    const auto aged = [](const QByteArray& path) {
        const struct timespec times[2] = {{::time(nullptr) - 60, 0}, {::time(nullptr) - 60, 0}};
        return ::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
    };
    struct Case {
        const char* what;
        std::function<bool()> make;
        Stray stray;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"a symbolic link",         [&] { return ::symlink("/etc/passwd", name.constData()) == 0; },                  Stray::symbolicLink},
        {"a dangling link",         [&] { return ::symlink("nowhere", name.constData()) == 0; },                      Stray::symbolicLink},
        {"a folder",                [&] { return ::mkdir(name.constData(), 0755) == 0; },                             Stray::folder},
        {"a pipe",                  [&] { return ::mkfifo(name.constData(), 0644) == 0; },                            Stray::pipe},
        {"a file nobody may read",  [&] { QFile f(lockFile()); return f.open(QIODevice::WriteOnly) && ::chmod(name.constData(), 0) == 0; }, Stray::unreadable},
        {"another user's notes",    [&] { QFile f(lockFile()); return f.open(QIODevice::WriteOnly) && f.write("notes") == 5 && aged(name); }, Stray::othersFile},
        {"a second name of his file", [&] { return ::link(QFile::encodeName(notes).constData(), name.constData()) == 0 && aged(name); }, Stray::othersFile},
    };
    // clang-format on
    // Root reads any file: the unreadable one is met by another user.
    const test::OtherUser other{1234, {1234}};
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make());
        struct stat before {};
        ASSERT_EQ(::lstat(name.constData(), &before), 0);
        const int found = test::runAs(other, [&] {
            DocumentLock lock;
            const DocumentLock::Attempt attempt = lock.take(document());
            if (attempt.result != Result::blocked || attempt.lockPath != lockFile() || lock.isHeld())
                return 100;
            // Whose file it is, named.
            if (attempt.stray == Stray::othersFile && attempt.owner != userNameOf(0))
                return 101;
            return int(attempt.stray);
        });
        EXPECT_EQ(found, int(c.stray));
        struct stat after {};
        ASSERT_EQ(::lstat(name.constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "what stood there stays";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  (QStringList{".a.lps.lock", "a.lps"}))
            << "nothing left beside it";
        if (S_ISDIR(after.st_mode))
            ::rmdir(name.constData());
        else
            ::unlink(name.constData());
    }
}

// Two takers at one file, each stopped at the step where the other may come between: the lock
// made meanwhile is never removed, and no taker goes on holding a lock that is not held.
TEST_F(Lock, NoTakerComesBetweenAnotherTakersJudgementAndAct)
{
    const qint64 self = QCoreApplication::applicationPid();
    DocumentLock second;
    std::optional<Descriptor> looker;
    struct Case {
        const char* what;
        DocumentLock::Step step;
        // What the other taker does at that step.
        std::function<void(const QString& file)> between;
    };
    const std::vector<Case> cases = {
        {"another removes the dead lock and takes the file", DocumentLock::Step::judgedDead,
         [&](const QString&) {
             ASSERT_TRUE(QFile::remove(lockFile()));
             ASSERT_EQ(second.take(document()).result, Result::taken);
         }},
        {"another looks at the new lock as it is made", DocumentLock::Step::made,
         [&](const QString& file) {
             looker.emplace(::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC));
             ASSERT_EQ(::flock(looker->fd(), LOCK_SH | LOCK_NB), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A lock of this process's own name and second, left dead: its text is that of every lock
        // this process makes in this second.
        leaveLock(lockOf(QSysInfo::machineHostName(), goneProcess()), std::chrono::seconds(0));
        bool met = false;
        DocumentLock::setStepHook([&](DocumentLock::Step step, const QString& file) {
            if (step != c.step || met)
                return;
            met = true;
            c.between(file);
        });
        DocumentLock first;
        const DocumentLock::Attempt attempt = first.take(document());
        DocumentLock::setStepHook({});
        looker.reset();
        ASSERT_TRUE(met);
        const bool secondHolds = second.isHeld();
        EXPECT_EQ(first.isHeld(), !secondHolds);
        EXPECT_EQ(attempt.result, secondHolds ? Result::heldElsewhere : Result::taken);
        EXPECT_TRUE(secondHolds ? second.isStillHeld() : first.isStillHeld());
        // Whoever took it holds it: a third taker is refused.
        DocumentLock third;
        const DocumentLock::Attempt refused = third.take(document());
        EXPECT_EQ(refused.result, Result::heldElsewhere);
        ASSERT_TRUE(refused.holder.has_value());
        EXPECT_EQ(refused.holder->processId, self);
        first.release();
        second.release();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.lps"});
    }
}

// A copy killed while it made its lock, before linking it to the lock's name, leaves the lock's
// private file beside the project. The next lock taken there removes it once its maker has ended;
// one a live process may still be making, another host's and what is no such file stay.
TEST_F(Lock, AMakingCutShortIsRemovedByTheNextTaking)
{
    const QString here = QSysInfo::machineHostName();
    const qint64 gone = goneProcess();
    const qint64 self = QCoreApplication::applicationPid();
    using std::chrono::hours;
    using std::chrono::seconds;
    struct Case {
        const char* what;
        const char* name;
        QByteArray text;
        seconds age;
        bool heldByItsMaker;
        bool removed;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"killed once it was written",           ".tavix-lock.5e1f03a2", lockOf(here, gone),                 seconds(0), false, true},
        {"killed before it was written, long ago", ".tavix-lock.7",      "",                                 hours(1),   false, true},
        {"being made now",                       ".tavix-lock.7",        "",                                 seconds(0), false, false},
        {"being made by a live process",         ".tavix-lock.c0ffee",   lockOf(here, self),                 seconds(0), true,  false},
        {"another host's, long ago",             ".tavix-lock.c0ffee",   lockOf("elsewhere.invalid", 4242),  hours(2),   false, false},
        {"no lock of ours",                      ".tavix-lock.c0ffee",   "notes",                            hours(1),   false, false},
        {"not such a name",                      ".tavix-lock.notes",    lockOf(here, gone),                 hours(1),   false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString left = dir.filePath(c.name);
        leaveLock(c.text, c.age, left);
        std::optional<Descriptor> maker;
        if (c.heldByItsMaker) {
            maker.emplace(::open(QFile::encodeName(left).constData(), O_RDONLY | O_CLOEXEC));
            ASSERT_EQ(::flock(maker->fd(), LOCK_EX | LOCK_NB), 0);
        }
        DocumentLock lock;
        ASSERT_EQ(lock.take(document()).result, Result::taken);
        EXPECT_NE(QFileInfo::exists(left), c.removed);
        maker.reset();
        lock.release();
        QFile::remove(left);
    }

    // A symbolic link at such a name is no file of ours: it and what it leads to stay.
    const QString target = dir.filePath("elsewhere");
    leaveLock(lockOf(here, gone), hours(1), target);
    const QString link = dir.filePath(".tavix-lock.5e1f03a2");
    ASSERT_TRUE(QFile::link(target, link));
    DocumentLock lock;
    ASSERT_EQ(lock.take(document()).result, Result::taken);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(target));
}

// A copy that ended left its lock in a folder with the sticky bit, where only its user (or the
// folder's owner) may remove it: to every other user it is still a lock, naming who left it and
// why it stays; its own user takes it back.
TEST_F(Lock, ALockLeftInAStickyFolderStaysALockForOthers)
{
    TAVIX_NEEDS_ROOT();
    const uid_t owner = 1234;
    const test::OtherUser colleague{1235, {1235}};
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
    leaveLock(lockOf(QSysInfo::machineHostName(), goneProcess()), std::chrono::seconds(0));
    ASSERT_EQ(::chown(QFile::encodeName(lockFile()).constData(), owner, owner), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(document()).constData(), 0666), 0);

    const int seen = test::runAs(colleague, [&] {
        DocumentLock lock;
        const DocumentLock::Attempt attempt = lock.take(document());
        const bool told = attempt.result == Result::heldElsewhere && attempt.left && attempt.holder
                          && attempt.holder->user == "someone" && attempt.reason() == errorReason(EPERM);
        return told && !lock.isHeld() ? 0 : 1;
    });
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(DocumentLock::holderOf(lockFile())->user, "someone") << "the lock left stays";
    const int takenBack = test::runAs({owner, {owner}}, [&] {
        DocumentLock lock;
        return lock.take(document()).result == Result::taken ? 0 : 1;
    });
    EXPECT_EQ(takenBack, 0);
}
