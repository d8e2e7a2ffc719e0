#include "document/documentLock.h"

#include "platform/descriptor.h"
#include "platform/diskDoor.h"
#include "platform/fileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <vector>
#include <dirent.h>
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
    return userNameOf(::geteuid());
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

// What the lock file at a path says, as one look at one open file.
struct Found {
    // The system's error when nothing could be opened; 0 when opened.
    int error = 0;
    struct stat status {};
    QByteArray text;
    QDateTime renewed;
    // Whether a process holds the file under flock(): none when the file system cannot say.
    std::optional<bool> flocked;
};

int openLock(const QByteArray& name)
{
    return ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
}

Found look(const Descriptor& file)
{
    Found found;
    if (file.fd() < 0 || ::fstat(file.fd(), &found.status) != 0) {
        found.error = errno;
        return found;
    }
    if (!S_ISREG(found.status.st_mode))
        return found;
    found.renewed = QDateTime::fromSecsSinceEpoch(found.status.st_mtim.tv_sec, Qt::UTC);
    QByteArray buffer(maxLockBytes, '\0');
    const ssize_t n = ::pread(file.fd(), buffer.data(), std::size_t(buffer.size()), 0);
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

// What stands at the lock's name when it is no regular file.
DocumentLock::Attempt::Stray strayOf(mode_t mode)
{
    using Stray = DocumentLock::Attempt::Stray;
    return S_ISLNK(mode)                      ? Stray::symbolicLink
           : S_ISDIR(mode)                    ? Stray::folder
           : S_ISFIFO(mode)                   ? Stray::pipe
           : S_ISSOCK(mode)                   ? Stray::socket
           : (S_ISCHR(mode) || S_ISBLK(mode)) ? Stray::device
                                              : Stray::unreadable;
}

bool processExists(qint64 pid)
{
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// A file system that keeps no flock() (some network disks) says so; the process test stands then.
bool flockUnsupported(int error)
{
    return error == EOPNOTSUPP || error == ENOLCK || error == EINVAL;
}

// Removes the lock judged dead, open as `judged`, only while its name still leads to that very file,
// and under its own flock(), so that another remover cannot remove it and put a new one in its
// place between the check and the unlink. 0 when removed, EAGAIN when the name leads elsewhere
// now or another remover is at it, else the system's error.
int removeJudged(const Descriptor& judged, const QByteArray& name)
{
    if (::flock(judged.fd(), LOCK_EX | LOCK_NB) != 0 && !flockUnsupported(errno))
        return errno == EWOULDBLOCK ? EAGAIN : errno;
    const qsizetype slash = name.lastIndexOf('/');
    const DiskDoor folder = DiskDoor::userFolder(slash <= 0 ? QByteArray("/") : name.left(slash));
    if (!folder.isOpen())
        return folder.error();
    struct stat was {};
    struct stat now {};
    if (::fstat(judged.fd(), &was) != 0)
        return errno;
    const QByteArray leaf = name.mid(slash + 1);
    if (::fstatat(folder.fd(), leaf.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? EAGAIN : errno;
    if (now.st_dev != was.st_dev || now.st_ino != was.st_ino)
        return EAGAIN;
    errno = 0;
    if (!folder.removeOpened(leaf, judged.fd()))
        return errno == 0 ? EAGAIN : errno;
    return 0;
}

// How a lock file found is judged by what it says and whether it is held.
struct Verdict {
    bool live = false;
    // Another host's, not renewed for longer than staleAfter.
    bool stale = false;
    // Held under flock() by a remover whose holder has gone: to be looked at again.
    bool beingRemoved = false;
};

Verdict judge(const Found& found, const std::optional<LockHolder>& holder, const QDateTime& folderNow,
              bool overStaleHolder)
{
    Verdict verdict;
    // Another clock's time, measured against the folder's; one ahead of it is no younger for that.
    const qint64 age = std::abs(
        found.renewed.secsTo(folderNow.isValid() ? folderNow : QDateTime::currentDateTimeUtc()));
    if (!holder) {
        // Nobody named: a lock of an older copy being written, or one cut short long ago.
        verdict.live = found.flocked.value_or(false) || age < DocumentLock::writingGrace.count();
    } else if (holder->host == thisHost()) {
        // Its holder keeps it under flock(); where the file system cannot say, the holder's
        // process must still exist. Held by a remover whose holder has gone: look again.
        const bool exists = processExists(holder->processId);
        verdict.beingRemoved = found.flocked.value_or(false) && !exists;
        verdict.live = found.flocked.value_or(exists);
    } else {
        // Another machine's processes cannot be seen from here: only its renewals tell.
        verdict.stale = age > std::chrono::duration_cast<std::chrono::seconds>(DocumentLock::staleAfter).count();
        verdict.live = !(verdict.stale && overStaleHolder);
    }
    return verdict;
}

// The private name under which a new lock is made before it is linked to its name.
constexpr char makingPrefix[] = ".tavix-lock.";

QByteArray makingName()
{
    return makingPrefix + QByteArray::number(QRandomGenerator::global()->generate(), 16);
}

bool isMakingName(const char* name)
{
    const QByteArray text(name);
    if (!text.startsWith(makingPrefix))
        return false;
    const QByteArray number = text.sliced(qsizetype(std::strlen(makingPrefix)));
    return !number.isEmpty() && number.size() <= 8 && std::all_of(number.begin(), number.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

// Removes from the folder the private files of takings cut short before they were linked (a copy
// killed while it made its lock), judged as a lock at its name is: never one that a live process
// holds or may still be writing, never another host's, whose processes cannot be seen from here,
// and never a file that is no lock of ours.
void removeUnlinkedMakings(const QByteArray& folder, const QDateTime& folderNow)
{
    const DiskDoor door = DiskDoor::userFolder(folder);
    const int listed = door.isOpen() ? ::openat(door.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    DIR* entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    std::vector<QByteArray> names;
    while (const dirent* entry = ::readdir(entries))
        if (isMakingName(entry->d_name))
            names.push_back(folder + '/' + entry->d_name);
    ::closedir(entries);
    for (const QByteArray& name : names) {
        const Descriptor file(openLock(name));
        const Found found = look(file);
        if (found.error != 0 || !S_ISREG(found.status.st_mode) || found.status.st_size > maxLockBytes
            || !(found.text.isEmpty() || found.text.startsWith(QByteArray(heading) + '\n')))
            continue;
        const Verdict verdict = judge(found, parseHolder(found.text, found.renewed), folderNow, false);
        if (!verdict.live && !verdict.beingRemoved)
            removeJudged(file, name); // one this user may not remove stays, as it would anyway
    }
}

std::function<void(DocumentLock::Step, const QString&)>& stepHook()
{
    static std::function<void(DocumentLock::Step, const QString&)> hook;
    return hook;
}

void passStep(DocumentLock::Step step, const QByteArray& file)
{
    if (stepHook())
        stepHook()(step, QFile::decodeName(file));
}

// The locks this process holds, by name and file, for an ending that leaves no time to find their
// owners. Never destroyed: an exit handler reads it after the static objects are gone.
struct HeldLock {
    QByteArray name;
    dev_t device;
    ino_t inode;
};

struct Registry {
    std::mutex mutex;
    std::vector<HeldLock> held;
};

void releaseAtExit();

Registry& registry()
{
    static Registry* const instance = [] {
        auto* r = new Registry;
        std::atexit(releaseAtExit);
        return r;
    }();
    return *instance;
}

// Writes the lines of a new lock, readable by every user of a shared folder whatever this user's
// umask, and on disk before anyone is told: another machine reads it from the server. 0 when
// written, with the file's status; else the system's error.
int fill(int fd, struct stat& status)
{
    if (!DiskDoor::setMode(fd, 0644) || !writeWhole(fd, lockText()) || ::fsync(fd) != 0 || ::fstat(fd, &status) != 0)
        return errno;
    return 0;
}

// Whether `name` still leads to the file this process made.
bool leadsTo(const QByteArray& name, dev_t device, ino_t inode)
{
    struct stat status {};
    return ::lstat(name.constData(), &status) == 0 && status.st_dev == device && status.st_ino == inode;
}

// Removes the lock file at `name` while it is still the file this process made.
void removeOwn(const QByteArray& name, dev_t device, ino_t inode)
{
    const qsizetype slash = name.lastIndexOf('/');
    const DiskDoor folder = DiskDoor::userFolder(slash <= 0 ? QByteArray("/") : name.left(slash));
    if (folder.isOpen())
        folder.removeMade(name.mid(slash + 1), {device, inode});
}

void releaseAtExit()
{
    DocumentLock::releaseEvery();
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
    // Every name of the document (a hard link, a symbolic link, a folder reached by another way)
    // leads to one lock, beside the file itself.
    const QFileInfo document(canonicalFilePathOf(documentPath));
    return QDir(document.absolutePath()).filePath(QLatin1Char('.') + document.fileName() + QStringLiteral(".lock"));
}

std::optional<LockHolder> DocumentLock::holderOf(const QString& lockPath)
{
    const Descriptor file(openLock(QFile::encodeName(lockPath)));
    const Found found = look(file);
    if (found.error != 0 || !S_ISREG(found.status.st_mode))
        return std::nullopt;
    return parseHolder(found.text, found.renewed);
}

void DocumentLock::setStepHook(std::function<void(Step, const QString&)> hook)
{
    stepHook() = std::move(hook);
}

void DocumentLock::releaseEvery()
{
    Registry& r = registry();
    const std::lock_guard guard(r.mutex);
    for (const HeldLock& lock : r.held)
        removeOwn(lock.name, lock.device, lock.inode);
    r.held.clear();
}

int DocumentLock::make(const QByteArray& name, QDateTime& folderNow)
{
    const QByteArray folderPath = QFile::encodeName(QFileInfo(QFile::decodeName(name)).absolutePath());
    // The folder is judged once and held: the lock and its private file are made, linked and
    // removed through it, never through a link put at a name in it.
    const DiskDoor folder = DiskDoor::userFolder(folderPath);
    if (!folder.isOpen())
        return folder.error();
    const QByteArray leaf = name.mid(name.lastIndexOf('/') + 1);
    for (int attempt = 0; attempt < 10; ++attempt) {
        // A short name of its own, whatever the length of the document's name.
        const QByteArray made = makingName();
        Descriptor file(folder.createNew(made, 0644));
        if (file.fd() < 0) {
            if (errno == EEXIST)
                continue;
            return errno;
        }
        passStep(Step::made, folderPath + '/' + made);
        // Held before anyone can find it under the lock's name: a taker never goes on without it.
        if (::flock(file.fd(), LOCK_EX | LOCK_NB) != 0 && !flockUnsupported(errno)) {
            folder.removeOpened(made, file.fd());
            continue;
        }
        struct stat status {};
        if (const int error = fill(file.fd(), status); error != 0) {
            folder.removeOpened(made, file.fd());
            return error;
        }
        // The folder's own clock: the time of a file it has just made.
        folderNow = QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec, Qt::UTC);
        const int linked = folder.linkNew(made, leaf) ? 0 : errno;
        folder.removeOpened(made, file.fd());
        if (linked == EPERM || linked == EOPNOTSUPP)
            return makeInPlace(name, folderNow);
        if (linked != 0)
            return linked;
        device_ = status.st_dev;
        inode_ = status.st_ino;
        fd_ = file.release();
        return 0;
    }
    return EEXIST;
}

int DocumentLock::makeInPlace(const QByteArray& name, QDateTime& folderNow)
{
    // A file system without hard links: made at its name, and given up at once when it cannot be
    // held, so that nobody takes a lock that is not held for one that is.
    const DiskDoor folder = DiskDoor::userFolder(QFile::encodeName(QFileInfo(QFile::decodeName(name)).absolutePath()));
    if (!folder.isOpen())
        return folder.error();
    const QByteArray leaf = name.mid(name.lastIndexOf('/') + 1);
    Descriptor file(folder.createNew(leaf, 0644));
    if (file.fd() < 0)
        return errno;
    struct stat status {};
    int error = ::flock(file.fd(), LOCK_EX | LOCK_NB) != 0 && !flockUnsupported(errno) ? errno : 0;
    if (error == 0)
        error = fill(file.fd(), status);
    if (error != 0) {
        folder.removeOpened(leaf, file.fd());
        return error == EWOULDBLOCK ? EEXIST : error;
    }
    folderNow = QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec, Qt::UTC);
    device_ = status.st_dev;
    inode_ = status.st_ino;
    fd_ = file.release();
    return 0;
}

QString DocumentLock::Attempt::reason(TextLookup lookup) const
{
    return error != 0 ? errorReason(error, lookup) : QString();
}

DocumentLock::Attempt DocumentLock::take(const QString& documentPath, bool overStaleHolder)
{
    release();
    const QString path = lockPathFor(documentPath);
    const QByteArray name = QFile::encodeName(path);
    Attempt attempt;
    attempt.lockPath = path;
    const auto ended = [&attempt](Attempt::Result result, int error = 0) {
        attempt.result = result;
        attempt.error = error;
        return attempt;
    };
    const auto blocked = [&](Attempt::Stray stray, int error = 0) {
        attempt.stray = stray;
        return ended(Attempt::Result::blocked, error);
    };
    // A lock found dead is removed and the taking tried again; a few rounds lost to other takers
    // mean that the file is busy with them, and it counts as held.
    for (int round = 0; round < 3; ++round) {
        QDateTime folderNow;
        const int made = make(name, folderNow);
        if (made == 0) {
            removeUnlinkedMakings(QFile::encodeName(QFileInfo(path).absolutePath()), folderNow);
            lockPath_ = path;
            renewal_.start();
            Registry& r = registry();
            const std::lock_guard guard(r.mutex);
            r.held.push_back({name, device_, inode_});
            return Attempt{Attempt::Result::taken, std::nullopt, false, false, Attempt::Stray::none, path, {}, {}};
        }
        if (made != EEXIST)
            return ended(Attempt::Result::unavailable, made);

        const Descriptor file(openLock(name));
        const Found found = look(file);
        if (found.error == ENOENT)
            continue; // released meanwhile
        if (found.error != 0) {
            struct stat status {};
            if (found.error == ELOOP && ::lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode))
                return blocked(Attempt::Stray::symbolicLink);
            return blocked(Attempt::Stray::unreadable, found.error);
        }
        if (!S_ISREG(found.status.st_mode))
            return blocked(strayOf(found.status.st_mode));
        const std::optional<LockHolder> holder = parseHolder(found.text, found.renewed);
        const Verdict verdict = judge(found, holder, folderNow, overStaleHolder);
        // A file that names no holder is removed only when it is the user's own of one name (a lock
        // of his cut short): another's file at the name (his notes, a second name of his project)
        // is no lock, and stays, named, unless it is an empty one still being written.
        const bool usersOwn = found.status.st_uid == ::geteuid() && found.status.st_nlink == 1;
        if (!holder && !usersOwn && !(found.text.isEmpty() && verdict.live)) {
            attempt.owner = userNameOf(found.status.st_uid);
            return blocked(Attempt::Stray::othersFile);
        }
        if (verdict.beingRemoved)
            continue;
        attempt.holder = holder;
        if (verdict.live) {
            attempt.stale = verdict.stale;
            return ended(Attempt::Result::heldElsewhere);
        }
        passStep(Step::judgedDead, name);
        const int removed = removeJudged(file, name);
        if (removed == 0 || removed == EAGAIN)
            continue;
        // A dead lock that cannot be removed (another user's, in a folder with the sticky bit) is
        // still a lock: whoever comes after must not take it for none.
        attempt.left = true;
        return ended(Attempt::Result::heldElsewhere, removed);
    }
    attempt.holder = holderOf(path);
    return ended(Attempt::Result::heldElsewhere);
}

bool DocumentLock::isStillHeld() const
{
    return fd_ >= 0 && leadsTo(QFile::encodeName(lockPath_), device_, inode_);
}

void DocumentLock::release()
{
    if (fd_ < 0)
        return;
    renewal_.stop();
    // A lock taken over by another (with its user's consent) is theirs now: it stays.
    const QByteArray name = QFile::encodeName(lockPath_);
    {
        Registry& r = registry();
        const std::lock_guard guard(r.mutex);
        removeOwn(name, device_, inode_);
        std::erase_if(r.held, [this](const HeldLock& held) { return held.device == device_ && held.inode == inode_; });
    }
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
