#include "platform/diskDoor.h"

#include "platform/accessResults.h"
#include "platform/writeRights.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace tavix {

namespace {

void (*saveStepHook)(SaveStep) = nullptr;
int folderSyncError = 0;

using UnsoundFolder = FileAccess::UnsoundFolder;
using Fault = UnsoundFolder::Fault;

// The folder's path with every link and ".." of the part that exists resolved as the system
// resolves them now; the missing rest kept as it is. Empty for a path that is not absolute or
// whose missing rest climbs with "..".
QByteArray physical(const QByteArray& path)
{
    if (!path.startsWith('/'))
        return {};
    QByteArray at = path;
    QByteArray rest;
    for (;;) {
        if (char* real = ::realpath(at.constData(), nullptr)) {
            QByteArray resolved(real);
            std::free(real);
            if (resolved.endsWith('/') && !rest.isEmpty())
                resolved.chop(1);
            return resolved + rest;
        }
        if (errno != ENOENT)
            return path;
        const qsizetype slash = at.lastIndexOf('/');
        const QByteArray name = at.mid(slash + 1);
        if (name == "..")
            return {};
        if (!name.isEmpty() && name != ".")
            rest.prepend('/' + name);
        if (slash <= 0)
            return rest.isEmpty() ? QByteArray("/") : rest;
        at = at.left(slash);
    }
}

QByteArrayList namesOf(const QByteArray& path)
{
    QByteArrayList names;
    for (const QByteArray& name : path.split('/'))
        if (!name.isEmpty() && name != ".")
            names << name;
    return names;
}

QByteArray joined(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// Who besides root and the user may write the folder, and so rename what lies in it (unless its
// sticky bit keeps what is not theirs): none; or the fault that says who, and whom it names.
struct OthersWrite {
    Fault fault;
    QString whom;
};

std::optional<OthersWrite> othersWrite(int fd, const struct stat& status, uid_t user)
{
    if (status.st_uid != user && status.st_uid != 0)
        return OthersWrite{Fault::notOwn, userNameOf(status.st_uid)};
    if (status.st_mode & S_IWOTH)
        return OthersWrite{Fault::writableByAll, {}};
    if (status.st_mode & S_IWGRP) {
        // With an access list, the group's bits are its mask: whom it names may write too.
        const QByteArray reached = "/proc/self/fd/" + QByteArray::number(fd);
        if (const std::optional<QString> listed = listedBesides(reached, user))
            return OthersWrite{Fault::accessList, *listed};
        if (!groupOfUserAlone(status.st_gid, user))
            return OthersWrite{Fault::sharedGroup, groupNameOf(status.st_gid)};
    }
    return std::nullopt;
}

// One folder of a walk down from the root: what the judgement needs of it.
struct Level {
    QByteArray path;
    uid_t owner = 0;
    bool sticky = false;
    std::optional<OthersWrite> others;
};

// Makes the folder `name` in `parent`, the user's own without group or other write (`mode` less
// those), its mode given through its own descriptor: what stands at the name after the making that
// is not the folder made (a link, another's folder) is refused. 0, or the system's error (EEXIST:
// something was there already), or -1 with `fault` set.
int makeOwnFolder(int parent, const QByteArray& name, mode_t mode, std::optional<Fault>& fault)
{
    // The umask takes rights away from a new folder, and may take the user's too.
    if (::mkdirat(parent, name.constData(), mode) != 0)
        return errno;
    reachStep(SaveStep::folderMade);
    const int made = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (made < 0) {
        if (errno == ELOOP || errno == ENOTDIR) {
            fault = Fault::notFolder;
            return -1;
        }
        return errno;
    }
    const Descriptor folder(made);
    struct stat status {};
    if (::fstat(made, &status) != 0)
        return errno;
    if (status.st_uid != ::geteuid()) {
        fault = Fault::notOwn;
        return -1;
    }
    return ::fchmod(made, mode) == 0 ? 0 : errno;
}

} // namespace

void reachStep(SaveStep step)
{
    if (saveStepHook)
        saveStepHook(step);
}

// Puts the folder's names on disk, so that a file renamed into it is found there after a power
// cut. A folder the process may not open for reading, or a file system that syncs no folder, keeps
// its names by its own means; false with errno set when the disk could not take them.
bool syncFolder(int folder)
{
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const Descriptor opened(fd);
    if (folderSyncError != 0) {
        errno = folderSyncError;
        return false;
    }
    return ::fsync(fd) == 0 || errno == EINVAL;
}

void setSaveStepHookForTesting(void (*hook)(SaveStep))
{
    saveStepHook = hook;
}

void setFolderSyncErrorForTesting(int error)
{
    folderSyncError = error;
}

DiskDoor DiskDoor::ownPlace(const QString& path, bool make)
{
    const QByteArray name = QFile::encodeName(path);
    const qsizetype slash = name.lastIndexOf('/');
    if (slash < 0 || name.endsWith('/')) {
        DiskDoor none;
        none.error_ = EINVAL;
        return none;
    }
    return ownPlace(slash == 0 ? QByteArray("/") : name.left(slash), {name.mid(slash + 1)}, make);
}

// The holder is reached from the root folder by folder, without following a link, its missing
// folders made when `make`; each is judged on its descriptor. Then the folders of the program's
// own below it, made or found, each the user's own and closed to others' writing, the last to
// their entering too. Another user who made one of them first, put a link at its name or may
// rename it would read what the program keeps there, plant his own or take the user's away.
DiskDoor DiskDoor::ownPlace(const QByteArray& holder, const QByteArrayList& made, bool make)
{
    DiskDoor door;
    const uid_t user = ::geteuid();
    const QByteArray start = physical(holder);
    if (start.isEmpty() || made.isEmpty()) {
        door.error_ = EINVAL;
        return door;
    }
    QByteArray path = "/";
    const auto refuse = [&](Fault fault, int error = 0, const QString& whom = {}) {
        door.held_.reset();
        door.refusal_ = UnsoundFolder{QFile::decodeName(path), fault, error, whom};
        door.error_ = error != 0 ? error : EACCES;
        return door;
    };
    int fd = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return refuse(Fault::cannotMake, errno);
    auto held = std::make_shared<const Descriptor>(fd);
    std::vector<Level> levels;
    const auto judged = [&](const Descriptor& folder) -> bool {
        struct stat status {};
        if (::fstat(folder.fd(), &status) != 0)
            return false;
        levels.push_back(
            {path, status.st_uid, (status.st_mode & S_ISVTX) != 0, othersWrite(folder.fd(), status, user)});
        return true;
    };
    if (!judged(*held))
        return refuse(Fault::cannotMake, errno);
    for (const QByteArray& name : namesOf(start)) {
        path = joined(path, name);
        fd = ::openat(held->fd(), name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT && make) {
            // The folders above the program's own (`~/.local`, `~/.config`) are made as the user's
            // like any of his: readable, but no one else writes in them.
            std::optional<Fault> fault;
            const int error = makeOwnFolder(held->fd(), name, 0755, fault);
            if (fault)
                return refuse(*fault);
            if (error != 0 && error != EEXIST)
                return refuse(Fault::cannotMake, error);
            fd = ::openat(held->fd(), name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (fd < 0) {
            if (errno == ENOENT && !make) {
                door.error_ = ENOENT;
                return door;
            }
            return refuse(errno == ELOOP || errno == ENOTDIR ? Fault::notFolder : Fault::cannotMake, errno);
        }
        held = std::make_shared<const Descriptor>(fd);
        if (!judged(*held))
            return refuse(Fault::cannotMake, errno);
    }
    // Each folder from the holder up to the root must keep the folder below it where it is: no one
    // but root and the user may write it, or its sticky bit keeps a folder of the user's or root's.
    // A folder only the user may write is no shelter where the one above it lets another rename it.
    uid_t below = user;
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        const bool keepsBelow = !level->others
                                || (level->sticky && (level->owner == user || level->owner == 0)
                                    && (below == user || below == 0));
        if (!keepsBelow) {
            path = level->path;
            return refuse(level->others->fault, 0, level->others->whom);
        }
        below = level->owner;
    }
    door.held_ = held;
    door.path_ = path;
    for (qsizetype at = 0; at < made.size(); ++at) {
        const bool place = at == made.size() - 1;
        DiskDoor next = door.makeFolder(made[at], make, place);
        if (!next.isOpen())
            return next;
        door = std::move(next);
    }
    return door;
}

// The place's folder was refused for its mode alone, after the folders above were judged to let no
// one else move what lies in them: reached again from the root without following a link, it is what
// was judged, and only the user closes it.
DiskDoor DiskDoor::ownPlaceClosingOld(const QString& path)
{
    DiskDoor door = ownPlace(path, true);
    if (door.isOpen() || !door.refusal_ || door.refusal_->fault != Fault::openToOthers)
        return door;
    const QByteArrayList names = namesOf(physical(QFile::encodeName(path)));
    int fd = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (qsizetype at = 0; fd >= 0 && at < names.size(); ++at) {
        const Descriptor above(fd);
        const bool place = at == names.size() - 1;
        fd = ::openat(above.fd(), names[at].constData(),
                      (place ? O_RDONLY : O_PATH) | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (fd < 0)
        return door;
    const Descriptor place(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_uid != ::geteuid() || ::fchmod(fd, 0700) != 0)
        return door;
    return ownPlace(path, false);
}

DiskDoor DiskDoor::makeFolder(const QByteArray& name, bool make, bool closed) const
{
    DiskDoor door;
    QByteArray path = joined(path_, name);
    const auto refuse = [&](Fault fault, int error = 0) {
        door.held_.reset();
        door.refusal_ = UnsoundFolder{QFile::decodeName(path), fault, error, {}};
        door.error_ = error != 0 ? error : EACCES;
        return door;
    };
    if (!isOpen() || name.isEmpty() || name.contains('/') || name == "." || name == "..")
        return refuse(Fault::cannotMake, EINVAL);
    if (make) {
        std::optional<Fault> fault;
        const int error = makeOwnFolder(fd(), name, 0700, fault);
        if (fault)
            return refuse(*fault);
        if (error != 0 && error != EEXIST)
            return refuse(Fault::cannotMake, error);
    }
    // Opened only to be reached through (O_PATH), so that another user's folder the user may not
    // read is told as his, not as one the system would not open.
    const int opened = ::openat(fd(), name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0) {
        if (errno == ENOENT && !make) {
            door.error_ = ENOENT;
            return door;
        }
        return errno == ELOOP || errno == ENOTDIR ? refuse(Fault::notFolder) : refuse(Fault::cannotMake, errno);
    }
    auto held = std::make_shared<const Descriptor>(opened);
    struct stat status {};
    if (::fstat(opened, &status) != 0)
        return refuse(Fault::cannotMake, errno);
    if (!S_ISDIR(status.st_mode))
        return refuse(Fault::notFolder);
    if (status.st_uid != ::geteuid())
        return refuse(Fault::notOwn);
    if ((status.st_mode & (closed ? 077 : 022)) != 0)
        return refuse(Fault::openToOthers);
    door.held_ = std::move(held);
    door.path_ = path;
    return door;
}

DiskDoor DiskDoor::userFolder(const QString& path)
{
    return userFolder(QFile::encodeName(path));
}

// The folder is taken where its path leads now, then reached again from the root without
// following a link, so that the folder judged is the folder held.
DiskDoor DiskDoor::userFolder(const QByteArray& path)
{
    DiskDoor door;
    const QByteArray start = physical(path);
    if (start.isEmpty()) {
        door.error_ = path.startsWith('/') ? ENOENT : EINVAL;
        return door;
    }
    int fd = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        door.error_ = errno;
        return door;
    }
    auto held = std::make_shared<const Descriptor>(fd);
    for (const QByteArray& name : namesOf(start)) {
        fd = ::openat(held->fd(), name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            door.error_ = errno == ELOOP ? ENOTDIR : errno;
            return door;
        }
        held = std::make_shared<const Descriptor>(fd);
    }
    struct stat status {};
    if (::fstat(held->fd(), &status) != 0) {
        door.error_ = errno;
        return door;
    }
    const std::optional<OthersWrite> others = othersWrite(held->fd(), status, ::geteuid());
    door.othersMayWrite_ = others.has_value();
    door.othersMayReplace_ = others && !(status.st_mode & S_ISVTX);
    door.held_ = std::move(held);
    door.path_ = start;
    return door;
}

DiskDoor DiskDoor::heldSince(std::shared_ptr<const Descriptor> held, const QByteArray& path)
{
    DiskDoor door;
    door.held_ = std::move(held);
    door.path_ = path;
    if (!door.held_)
        door.error_ = EBADF;
    return door;
}

int DiskDoor::openLockFile(const QByteArray& name) const
{
    Descriptor file(::openat(fd(), name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600));
    struct stat status {};
    if (file.fd() < 0 && errno == ELOOP)
        errno = EEXIST;
    if (file.fd() < 0 || ::fstat(file.fd(), &status) != 0)
        return -1;
    if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid() || status.st_nlink != 1) {
        errno = EEXIST;
        return -1;
    }
    return file.release();
}

int DiskDoor::listenSocket(const QByteArray& name, int backlog) const
{
    struct stat status {};
    if (::fstatat(fd(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISSOCK(status.st_mode) || status.st_uid != ::geteuid()) {
            errno = EEXIST;
            return -1;
        }
        if (::unlinkat(fd(), name.constData(), 0) != 0 && errno != ENOENT)
            return -1;
    } else if (errno != ENOENT)
        return -1;
    // bind() takes a path, not a folder's descriptor: the path through /proc leads through the
    // held folder itself, whatever was done to the names above it meanwhile.
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(fd()) + '/' + name;
    sockaddr_un address{};
    if (std::size_t(path.size()) >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.fd() < 0)
        return -1;
    // Only the user may connect, whatever the umask (the folder is the user's alone as well).
    const mode_t mask = ::umask(0077);
    const int bound = ::bind(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const int error = errno;
    ::umask(mask);
    if (bound != 0) {
        errno = error;
        return -1;
    }
    if (::listen(socket.fd(), backlog) != 0)
        return -1;
    return socket.release();
}

int DiskDoor::createNew(const QByteArray& name, mode_t mode) const
{
    return ::openat(fd(), name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
}

// A new temporary of a free name, opened for writing; -1 with errno set when the folder takes
// none. It is locked for as long as it is open, so that no one takes it for what a save cut short
// left (a file system without locks goes without).
QByteArray DiskDoor::temporaryName(const QByteArray& stem, quint32 number)
{
    return stem + QByteArray::number(number, 16).rightJustified(8, '0') + ".tmp~";
}

int DiskDoor::createTemporary(const QByteArray& stem, mode_t mode, QByteArray& createdName) const
{
    const bool listable = ::faccessat(fd(), ".", R_OK, AT_EACCESS) == 0;
    for (int attempt = 0; attempt < unlistedTemporaries; ++attempt) {
        createdName = temporaryName(stem, listable ? QRandomGenerator::global()->generate() : quint32(attempt));
        const int made = ::openat(fd(), createdName.constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
        if (made < 0 && errno == EEXIST)
            continue;
        if (made < 0)
            return -1;
        // A remover of leftovers that looked between the making and the lock may hold it or have
        // taken its name away: then another name.
        const bool locked = ::flock(made, LOCK_EX | LOCK_NB) == 0;
        struct stat status {};
        if ((locked || errno != EWOULDBLOCK) && ::fstat(made, &status) == 0 && status.st_nlink > 0)
            return made;
        ::close(made);
    }
    errno = EEXIST;
    return -1;
}

int DiskDoor::openJudged(const QByteArray& name, const DiskFile& judged) const
{
    const int opened = ::openat(fd(), name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (opened < 0)
        return errno == ELOOP ? (errno = ESTALE, -1) : -1;
    struct stat status {};
    if (::fstat(opened, &status) != 0 || DiskFile::of(status) != judged) {
        const int error = errno;
        ::close(opened);
        errno = status.st_ino != 0 ? ESTALE : error;
        return -1;
    }
    // Opened without waiting, so that a pipe put at the name cannot hold the program up; written
    // as any file.
    ::fcntl(opened, F_SETFL, ::fcntl(opened, F_GETFL) & ~O_NONBLOCK);
    return opened;
}

bool DiskDoor::rename(const QByteArray& from, const QByteArray& to, const std::optional<DiskFile>& judged) const
{
    if (judged) {
        // What stands at the name is replaced, never written through: a link put there is the
        // link itself. Only the file judged is replaced.
        struct stat status {};
        if (::fstatat(fd(), to.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return false;
        if (DiskFile::of(status) != judged) {
            errno = ESTALE;
            return false;
        }
        return ::renameat(fd(), from.constData(), fd(), to.constData()) == 0;
    }
    if (::renameat2(fd(), from.constData(), fd(), to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that cannot rename without replacing: a second name, which is never given
    // over anything, then the first taken away.
    if (::linkat(fd(), from.constData(), fd(), to.constData(), 0) != 0)
        return false;
    ::unlinkat(fd(), from.constData(), 0);
    return true;
}

bool DiskDoor::putInPlace(const QByteArray& from, const QByteArray& to) const
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (rename(from, to, std::nullopt))
            return true;
        if (errno != EEXIST)
            return false;
        // The user's own earlier copy there is no one's way back once this one is made: it goes.
        // Anything else stays.
        struct stat status {};
        if (::fstatat(fd(), to.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                continue;
            return false;
        }
        if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid() || status.st_nlink != 1) {
            errno = EEXIST;
            return false;
        }
        if (::unlinkat(fd(), to.constData(), 0) != 0 && errno != ENOENT)
            return false;
    }
    errno = EEXIST;
    return false;
}

bool DiskDoor::linkNew(const QByteArray& from, const QByteArray& to) const
{
    return ::linkat(fd(), from.constData(), fd(), to.constData(), 0) == 0;
}

bool DiskDoor::removeOwn(const QByteArray& name) const
{
    struct stat status {};
    if (::fstatat(fd(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid() || status.st_nlink != 1)
        return false;
    return ::unlinkat(fd(), name.constData(), 0) == 0 || errno == ENOENT;
}

// Whether the name in the folder names the opened file, not one put there since it was opened.
static bool namesOpenedIn(int folder, const QByteArray& name, int fd)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
           && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool DiskDoor::removeOpened(const QByteArray& name, int opened) const
{
    if (namesOpenedIn(fd(), name, opened))
        ::unlinkat(fd(), name.constData(), 0);
    return !namesOpenedIn(fd(), name, opened);
}

bool DiskDoor::removeMade(const QByteArray& name, const DiskFile& made) const
{
    struct stat status {};
    if (::fstatat(fd(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 || DiskFile::of(status) != made)
        return true;
    return ::unlinkat(fd(), name.constData(), 0) == 0 || errno == ENOENT;
}

FileAccess DiskDoor::writeWhole(const QByteArray& name, const QByteArray& bytes, mode_t mode) const
{
    if (!isOpen())
        return failed<FileAccess>(FileAccess::Status::cannotWrite, error_ != 0 ? error_ : EBADF);
    QByteArray tempName;
    const int made = createTemporary('.' + name + '.', 0600, tempName);
    if (made < 0)
        return failed<FileAccess>(FileAccess::Status::cannotWrite, errno);
    Descriptor temp(made);
    const auto drop = [&](int error) {
        removeOpened(tempName, temp.fd());
        return failed<FileAccess>(FileAccess::Status::cannotWrite, error);
    };
    if (!tavix::writeWhole(made, bytes, 0) || ::fchmod(made, mode) != 0 || ::fsync(made) != 0)
        return drop(errno);
    if (::renameat(fd(), tempName.constData(), fd(), name.constData()) != 0)
        return drop(errno);
    if (const int error = temp.close())
        return failed<FileAccess>(FileAccess::Status::cannotWrite, error);
    if (!sync())
        return failed<FileAccess>(FileAccess::Status::cannotWrite, errno);
    return {};
}

bool DiskDoor::sync() const
{
    return syncFolder(fd());
}

bool DiskDoor::setMode(int fd, mode_t mode)
{
    return ::fchmod(fd, mode) == 0;
}

bool DiskDoor::setOwner(int fd, uid_t owner, gid_t group)
{
    return ::fchown(fd, owner, group) == 0;
}

bool DiskDoor::cutTo(int fd, off_t length)
{
    return ::ftruncate(fd, length) == 0;
}

bool DiskDoor::setAttribute(int fd, const QByteArray& name, const QByteArray& value)
{
    return ::fsetxattr(fd, name.constData(), value.constData(), std::size_t(value.size()), 0) == 0;
}

bool DiskDoor::removeAttribute(int fd, const QByteArray& name)
{
    return ::fremovexattr(fd, name.constData()) == 0;
}

} // namespace tavix
