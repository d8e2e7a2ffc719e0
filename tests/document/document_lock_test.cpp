// The lock beside a document: what it says of its holder, which locks found in the folder are
// honoured and which are taken over, and where none can be made.
#include "document/documentLock.h"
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
#include <fcntl.h>
#include <pwd.h>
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

    // A lock file as a holder would leave it, last renewed `age` ago.
    void leaveLock(const QByteArray& text, std::chrono::seconds age) const
    {
        QFile file(lockFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        const timespec renewed{::time(nullptr) - age.count(), 0};
        const timespec times[2] = {renewed, renewed};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(lockFile()).constData(), times, 0), 0);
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
    ASSERT_EQ(attempt.result, Result::taken) << attempt.reason.toStdString();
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
        EXPECT_FALSE(attempt.reason.isEmpty());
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
