#include "document/documentLock.h"

#include "platform/descriptor.h"
#include "platform/fileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavix {

namespace {

// The first line of every lock file: what the file is, for whoever finds it in a folder.
constexpr char heading[] = "Tavix Tools document lock";
// A lock file is a few lines; anything longer is no lock of ours.
constexpr qsizetype maxLockBytes = 4096;

QString userName()
{
    const uid_t uid = ::geteuid();
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    QByteArray buffer(size > 0 ? size : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), std::size_t(buffer.size()), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

QString thisHost()
{
    return QSysInfo::machineHostName();
}

QByteArray lockText()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QByteArray text = QByteArray(heading) + '\n';
    text += "user=" + userName().toUtf8() + '\n';
    text += "host=" + thisHost().toUtf8() + '\n';
    text += "pid=" + QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    text += "since=" + now.toString(Qt::ISODate).toUtf8() + '\n';
    return text;
}

std::optional<LockHolder> parseHolder(const QByteArray& text, const QDateTime& renewed)
{
    const QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || lines.front() != heading)
        return std::nullopt;
    LockHolder holder;
    holder.renewed = renewed;
    for (const QByteArray& line : lines) {
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArray key = line.first(equals);
        const QString value = QString::fromUtf8(line.sliced(equals + 1));
        if (key == "user")
            holder.user = value;
        else if (key == "host")
            holder.host = value;
        else if (key == "pid")
            holder.processId = line.sliced(equals + 1).toLongLong();
        else if (key == "since")
            holder.since = QDateTime::fromString(value, Qt::ISODate);
    }
    if (holder.host.isEmpty() || holder.processId <= 0)
        return std::nullopt;
    return holder;
}

// What the lock file at a path says, as one look at one file.
struct Found {
    // The system's error when nothing could be read; 0 when read.
    int error = 0;
    bool regular = false;
    QByteArray text;
    QDateTime renewed;
    // Whether a process holds the file under flock(): none when the file system cannot say.
    std::optional<bool> flocked;
};

Found look(const QByteArray& name)
{
    Found found;
    Descriptor file(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    struct stat status {};
    if (file.fd() < 0 || ::fstat(file.fd(), &status) != 0) {
        found.error = errno;
        return found;
    }
    found.regular = S_ISREG(status.st_mode);
    if (!found.regular)
        return found;
    found.renewed = QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec, Qt::UTC);
    QByteArray buffer(maxLockBytes, '\0');
    const ssize_t n = ::read(file.fd(), buffer.data(), std::size_t(buffer.size()));
    if (n > 0)
        found.text = buffer.first(n);
    if (::flock(file.fd(), LOCK_SH | LOCK_NB) == 0) {
        ::flock(file.fd(), LOCK_UN);
        found.flocked = false;
    } else if (errno == EWOULDBLOCK) {
        found.flocked = true;
    }
    return found;
}

bool processExists(qint64 pid)
{
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

} // namespace

DocumentLock::DocumentLock()
{
    renewal_.setInterval(refreshInterval);
    renewal_.callOnTimeout([this] { renew(); });
}

DocumentLock::~DocumentLock()
{
    release();
}

QString DocumentLock::lockPathFor(const QString& documentPath)
{
    const QFileInfo given(documentPath);
    QString target = given.canonicalFilePath();
    if (target.isEmpty()) {
        // Not written yet: the file of that name in the folder, reached by whichever way.
        const QString folder = QFileInfo(given.absolutePath()).canonicalFilePath();
        target = QDir(folder.isEmpty() ? given.absolutePath() : folder).filePath(given.fileName());
    }
    const QFileInfo document(target);
    return QDir(document.absolutePath()).filePath(QLatin1Char('.') + document.fileName() + QStringLiteral(".lock"));
}

std::optional<LockHolder> DocumentLock::holderOf(const QString& lockPath)
{
    const Found found = look(QFile::encodeName(lockPath));
    if (found.error != 0 || !found.regular)
        return std::nullopt;
    return parseHolder(found.text, found.renewed);
}

DocumentLock::Attempt DocumentLock::take(const QString& documentPath, bool overStaleHolder)
{
    release();
    const QString path = lockPathFor(documentPath);
    const QByteArray name = QFile::encodeName(path);
    const auto unavailable = [](int error) {
        return Attempt{Attempt::Result::unavailable, std::nullopt, false, errorReason(error)};
    };
    // A lock found dead is removed and the taking tried again; a few rounds lost to other takers
    // mean that the file is busy with them, and it counts as held.
    for (int round = 0; round < 3; ++round) {
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0644);
        if (fd >= 0) {
            // Held under flock() from its first moment: whoever finds the file before its lines are
            // written takes it for one being written, and whoever finds the lines finds it held.
            // A file system without flock() leaves the test of the holder's process number.
            ::flock(fd, LOCK_EX | LOCK_NB);
            // Readable by every user of a shared folder, whatever this user's umask.
            ::fchmod(fd, 0644);
            struct stat status {};
            // On disk before anyone is told: another machine reads it from the server.
            if (!writeAll(fd, lockText()) || ::fsync(fd) != 0 || ::fstat(fd, &status) != 0) {
                const int error = errno;
                ::unlink(name.constData());
                ::close(fd);
                return unavailable(error);
            }
            fd_ = fd;
            device_ = status.st_dev;
            inode_ = status.st_ino;
            lockPath_ = path;
            renewal_.start();
            return {Attempt::Result::taken, std::nullopt, false, {}};
        }
        if (errno != EEXIST)
            return unavailable(errno);

        const Found found = look(name);
        if (found.error == ENOENT)
            continue; // released meanwhile
        if (found.error != 0)
            return {Attempt::Result::heldElsewhere, std::nullopt, false, {}};
        if (!found.regular)
            return unavailable(EEXIST);
        const std::optional<LockHolder> holder = parseHolder(found.text, found.renewed);
        const qint64 age = found.renewed.secsTo(QDateTime::currentDateTimeUtc());
        bool live = false;
        bool stale = false;
        if (!holder) {
            // Nobody named: a lock being written, or one cut short long ago (a power cut).
            live = found.flocked.value_or(false) || age < writingGrace.count();
        } else if (holder->host == thisHost()) {
            // Its holder keeps it under flock(); where the file system cannot say, the holder's
            // process must still exist.
            live = found.flocked.value_or(processExists(holder->processId));
        } else {
            // Another machine's processes cannot be seen from here: only its renewals tell.
            stale = age > std::chrono::duration_cast<std::chrono::seconds>(staleAfter).count();
            live = !(stale && overStaleHolder);
        }
        if (live)
            return {Attempt::Result::heldElsewhere, holder, stale, {}};
        // Removed only as it was judged: another taker may have put its own in its place.
        if (look(name).text != found.text)
            continue;
        if (::unlink(name.constData()) != 0 && errno != ENOENT)
            return unavailable(errno);
    }
    return {Attempt::Result::heldElsewhere, holderOf(path), false, {}};
}

void DocumentLock::release()
{
    if (fd_ < 0)
        return;
    renewal_.stop();
    // A lock taken over by another (with its user's consent) is theirs now: it stays.
    struct stat status {};
    const QByteArray name = QFile::encodeName(lockPath_);
    if (::stat(name.constData(), &status) == 0 && status.st_dev == device_ && status.st_ino == inode_)
        ::unlink(name.constData());
    ::close(fd_);
    fd_ = -1;
    lockPath_.clear();
}

void DocumentLock::renew()
{
    if (fd_ >= 0)
        ::futimens(fd_, nullptr);
}

} // namespace tavix
