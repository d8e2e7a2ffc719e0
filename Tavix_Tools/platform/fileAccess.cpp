#include "platform/fileAccess.h"

#include "platform/descriptor.h"
#include "platform/localization.h"
#include "platform/console.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <memory>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace tavix {

namespace {

// The reason as the C library words it in the system's language (the same before the program's
// own translations are loaded as after).
QString systemWords(int error)
{
    char buffer[256];
    return QString::fromLocal8Bit(::strerror_r(error, buffer, sizeof buffer));
}

const char* kindKey(FileAccess::Kind kind)
{
    switch (kind) {
    case FileAccess::Kind::folder: return textKey("file.kind.folder");
    case FileAccess::Kind::pipe: return textKey("file.kind.pipe");
    case FileAccess::Kind::device: return textKey("file.kind.device");
    case FileAccess::Kind::socket: return textKey("file.kind.socket");
    case FileAccess::Kind::regular:
    case FileAccess::Kind::other: break;
    }
    return textKey("file.kind.other");
}

// The errors a user meets with files, in the program's words; the others keep the system's.
const char* errorKey(int error)
{
    switch (error) {
    case ENOSPC: return textKey("file.error.noSpace");
    case EDQUOT: return textKey("file.error.quota");
    case EACCES:
    case EPERM: return textKey("file.error.denied");
    case EROFS: return textKey("file.error.readOnlyDisk");
    case ENOENT: return textKey("file.error.missing");
    case ENOTDIR: return textKey("file.error.notFolder");
    case EISDIR: return textKey("file.error.isFolder");
    case EIO: return textKey("file.error.inputOutput");
    case EFBIG: return textKey("file.error.tooLarge");
    case ELOOP: return textKey("file.error.loop");
    case ENAMETOOLONG: return textKey("file.error.nameTooLong");
    case EBUSY:
    case ETXTBSY: return textKey("file.error.busy");
    default: break;
    }
    return nullptr;
}

FileAccess::Kind kindOf(mode_t mode)
{
    using Kind = FileAccess::Kind;
    return S_ISREG(mode)                      ? Kind::regular
           : S_ISDIR(mode)                    ? Kind::folder
           : S_ISFIFO(mode)                   ? Kind::pipe
           : (S_ISCHR(mode) || S_ISBLK(mode)) ? Kind::device
           : S_ISSOCK(mode)                   ? Kind::socket
                                              : Kind::other;
}

FileStamp stampOf(const struct stat& status)
{
    return {status.st_dev, status.st_ino, qint64(status.st_size), qint64(status.st_mtim.tv_sec),
            qint64(status.st_mtim.tv_nsec)};
}

template <typename Access>
Access failed(FileAccess::Status status, int error)
{
    Access access;
    access.status = status;
    access.error = error;
    return access;
}

template <typename Access>
Access notRegular(mode_t mode)
{
    Access access;
    access.status = FileAccess::Status::notRegular;
    access.kind = kindOf(mode);
    return access;
}

// Opens the path for reading without waiting (a pipe with no writer would otherwise block the
// open itself) and without making a terminal the process's own, and checks what it opened.
FileReading openRegular(const QString& path, std::optional<Descriptor>& opened)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || name.contains('\0'))
        return failed<FileReading>(FileAccess::Status::cannotOpen, ENOENT);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failed<FileReading>(FileAccess::Status::cannotOpen, errno);
    opened.emplace(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return failed<FileReading>(FileAccess::Status::cannotRead, errno);
    if (!S_ISREG(status.st_mode))
        return notRegular<FileReading>(status.st_mode);
    FileReading reading;
    reading.stamp = stampOf(status);
    return reading;
}

struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> fileId(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

} // namespace

QString canonicalFilePathOf(const QString& path)
{
    const QFileInfo info(path);
    const QString whole = info.canonicalFilePath();
    if (!whole.isEmpty())
        return whole;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : QDir(folder).filePath(info.fileName());
}

bool writeWhole(int fd, const QByteArray& bytes, off_t offset)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + written, std::size_t(bytes.size() - written),
                                   offset + off_t(written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing without an error has run out of room.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        written += n;
    }
    return true;
}

namespace {

// The path with its folder as the system reaches it (every link and ".." of the folder resolved on
// the disk, not by the letters of the path), its last name kept as it is; the path unchanged where
// its folder is not there.
QByteArray physicalPath(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    char* real = ::realpath(folder.constData(), nullptr);
    if (!real)
        return path;
    QByteArray resolved(real);
    std::free(real);
    if (!resolved.endsWith('/'))
        resolved += '/';
    return resolved + path.mid(slash + 1);
}

// The file a write goes to: a symbolic link leads to its file, link after link, whether that file
// exists yet or not, so that the link itself stays. A link's text is read as the system reads it,
// from the folder the link really lies in: a ".." in it leaves that folder, not the folder of the
// name by which a linked folder was reached.
QString writtenPath(const QString& path)
{
    QByteArray name = QFile::encodeName(path);
    if (!name.startsWith('/'))
        name = QFile::encodeName(QDir::currentPath()) + '/' + name;
    name = physicalPath(name);
    for (int links = 0; links < 40; ++links) {
        struct stat status {};
        if (::lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            break;
        char text[PATH_MAX];
        const ssize_t length = ::readlink(name.constData(), text, sizeof text);
        if (length <= 0 || length == ssize_t(sizeof text))
            break;
        const QByteArray target(text, qsizetype(length));
        name = physicalPath(target.startsWith('/') ? target : name.left(name.lastIndexOf('/') + 1) + target);
    }
    return QFile::decodeName(name);
}

// Reads the whole regular file from its start; false with errno set when the system cannot.
bool readAll(int fd, qint64 size, QByteArray& bytes)
{
    bytes.resize(qsizetype(size));
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + filled, std::size_t(bytes.size() - filled), off_t(filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        filled += n;
    }
    bytes.resize(filled);
    return true;
}

void (*saveStepHook)(SaveStep) = nullptr;
int folderSyncError = 0;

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

using UnsoundFolder = FileAccess::UnsoundFolder;
using Fault = UnsoundFolder::Fault;

// A folder where a save leaves what it writes for a while, and the stem of those names: a
// temporary is `<stem><eight hex digits>.tmp~`; the copy of the old bytes that a save in place
// keeps while it writes is `<stem>before-save~`. Beside the file it is the file's folder; a folder
// of the user's own is `made` below `holder`, the program's folders, which it makes when first
// needed.
struct PlaceName {
    QByteArray holder;
    QByteArrayList made;
    QByteArray stem;
    bool own() const { return !made.isEmpty(); }
    QByteArray folder() const { return own() ? holder + '/' + made.join('/') : holder; }
};

// A folder of a save, opened once: what is made, found, renamed and removed there is reached
// through the descriptor, so that nothing put at the folder's name after its check is used.
struct SavePlace {
    QByteArray folder;
    QByteArray stem;
    bool own = false;
    std::shared_ptr<const Descriptor> opened;
    int fd() const { return opened->fd(); }
    QByteArray copyName() const { return stem + "before-save~"; }
    QByteArray copy() const { return folder + '/' + copyName(); }
};

constexpr qsizetype longestStemName = 200;

// Beside the file: ".<name>.", so that a file manager does not show it in passing. The name's own
// bytes may be as long as a name may be: then ".tavix.", and no copy is left there.
PlaceName besidePlace(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray name = target.mid(slash + 1);
    return {slash <= 0 ? QByteArray("/") : target.left(slash),
            {},
            '.' + (name.size() > longestStemName ? QByteArray("tavix") : name) + '.'};
}

// The folders of the user's own for the copy of a file whose folder takes none: in the user's data
// folder, which outlives a restart, else in one of the temporary folder that only the user may
// enter. There the stem is made of the file's path, so that one folder serves every file.
QList<PlaceName> ownPlaces(const QByteArray& target)
{
    const QByteArray stem = QCryptographicHash::hash(target, QCryptographicHash::Sha1).toHex().left(16) + '.';
    QList<PlaceName> places;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!data.isEmpty())
        places.append({QFile::encodeName(data), {"tavix-tools", "interrupted-saves"}, stem});
    places.append({QFile::encodeName(QDir::tempPath()), {"tavix-tools-" + QByteArray::number(::geteuid())}, stem});
    return places;
}

// Where the copy of a file's old bytes goes: beside the file, else (its folder takes no new file,
// the disk is full, the name is too long) in a folder of the user's own.
QList<PlaceName> copyPlaces(const QByteArray& target)
{
    QList<PlaceName> places = ownPlaces(target);
    if (target.size() - target.lastIndexOf('/') - 1 <= longestStemName)
        places.prepend(besidePlace(target));
    return places;
}

// What opening a place came to: the place, or why a folder of the user's own would not do, or
// neither (not there, and not to be made).
struct PlaceOpening {
    std::optional<SavePlace> place;
    std::optional<UnsoundFolder> unsound;
};

// Opens the place. The file's own folder is taken as the system reaches it. A folder of the user's
// own is reached folder by folder from the one it lies in, each opened without following a link
// and checked on its descriptor (made first when `make`, 0700 whatever the umask): the folder it
// lies in is the user's or the system's, and others may move nothing of the user's there; the
// program's folders are the user's own, and no one else may write in them or enter the last, which
// holds the copies. Another user who made one of them first, put a link at its name or may rename it
// would read the copies, plant his own or take the user's away.
PlaceOpening openPlace(const PlaceName& name, bool make)
{
    PlaceOpening opening;
    QByteArray path = name.holder;
    const auto unsound = [&](Fault fault, int error = 0) {
        opening.unsound = UnsoundFolder{QFile::decodeName(path), fault, error};
        return opening;
    };
    if (make && name.own())
        QDir().mkpath(QFile::decodeName(name.holder));
    int fd = ::open(name.holder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (!name.own() || (errno == ENOENT && !make))
            return opening;
        return unsound(Fault::cannotMake, errno);
    }
    auto held = std::make_shared<const Descriptor>(fd);
    const uid_t user = ::geteuid();
    struct stat status {};
    if (name.own()) {
        if (::fstat(held->fd(), &status) != 0)
            return unsound(Fault::cannotMake, errno);
        // Where the user's own group may write (the user's own group of one, as a umask of 002 leaves
        // the data folder) no one else may.
        const bool groupWrites = (status.st_mode & S_IWGRP) && !(status.st_uid == user && status.st_gid == ::getegid());
        const bool othersMove = (groupWrites || (status.st_mode & S_IWOTH)) && !(status.st_mode & S_ISVTX);
        if ((status.st_uid != user && status.st_uid != 0) || othersMove)
            return unsound(Fault::holderOpen);
    }
    for (qsizetype at = 0; at < name.made.size(); ++at) {
        const QByteArray& folder = name.made[at];
        path += '/' + folder;
        if (make) {
            // The umask takes rights away from a new folder, and may take the user's too. No one else
            // may rename it in a folder checked as above, so the mode goes to the folder made.
            if (::mkdirat(held->fd(), folder.constData(), 0700) == 0) {
                if (::fchmodat(held->fd(), folder.constData(), 0700, 0) != 0)
                    return unsound(Fault::cannotMake, errno);
            } else if (errno != EEXIST)
                return unsound(Fault::cannotMake, errno);
        }
        // Opened only to be reached through (O_PATH), so that another user's folder the user may not
        // read is told as his, not as one the system would not open.
        fd = ::openat(held->fd(), folder.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT && !make)
                return {};
            if (errno == ELOOP || errno == ENOTDIR)
                return unsound(Fault::notFolder);
            return unsound(Fault::cannotMake, errno);
        }
        held = std::make_shared<const Descriptor>(fd);
        if (::fstat(held->fd(), &status) != 0)
            return unsound(Fault::cannotMake, errno);
        if (!S_ISDIR(status.st_mode))
            return unsound(Fault::notFolder);
        if (status.st_uid != user)
            return unsound(Fault::notOwn);
        const bool copies = at == name.made.size() - 1;
        if ((status.st_mode & (copies ? 077 : 022)) != 0)
            return unsound(Fault::openToOthers);
    }
    opening.place = SavePlace{name.folder(), name.stem, name.own(), std::move(held)};
    return opening;
}

// A new temporary of a free name in the place, opened for writing; -1 with errno set when the
// folder takes none. It is locked for as long as it is open, so that no one takes it for what a
// save cut short left (a file system without locks goes without).
int createTemporary(const SavePlace& place, mode_t mode, QByteArray& createdName)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const quint32 random = QRandomGenerator::global()->generate();
        createdName = place.stem + QByteArray::number(random, 16).rightJustified(8, '0') + ".tmp~";
        const int fd = ::openat(place.fd(), createdName.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return -1;
        // A remover of leftovers that looked between the making and the lock may hold it or have
        // taken its name away: then another name.
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        struct stat status {};
        if ((locked || errno != EWOULDBLOCK) && ::fstat(fd, &status) == 0 && status.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Opens what a save left at the name in the folder when it is a regular file that no save holds
// now, and takes its lock, so that no save takes it up while it is judged. False with errno set
// otherwise (EBUSY for one that a save holds, EINVAL for what is no regular file).
bool openLeftover(int folder, const QByteArray& name, std::optional<Descriptor>& opened)
{
    const int fd = ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    opened.emplace(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return false;
    if (!S_ISREG(status.st_mode)) {
        errno = EINVAL;
        return false;
    }
    // A file system without locks cannot say; only a save of the same file could hold it, which the
    // document's lock forbids.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        errno = EBUSY;
        return false;
    }
    return true;
}

// Whether the name in the folder names the opened file, not one put there since it was opened.
bool namesOpened(int folder, const QByteArray& name, int fd)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
           && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Removes the name in the folder when it still names the opened file; whether it is gone.
bool removeOpened(int folder, const QByteArray& name, int fd)
{
    if (namesOpened(folder, name, fd))
        ::unlinkat(folder, name.constData(), 0);
    return !namesOpened(folder, name, fd);
}

// Removes the copies of the old bytes that earlier saves of the file, cut short, left: once the
// file is saved, they are no one's way back any more. Gives those that stay (another user's, in a
// folder with the sticky bit).
QList<CopyLeft> removeLeftCopies(const QByteArray& target)
{
    QList<CopyLeft> left;
    for (const PlaceName& name : copyPlaces(target)) {
        const std::optional<SavePlace> place = openPlace(name, false).place;
        std::optional<Descriptor> copy;
        if (!place || !openLeftover(place->fd(), place->copyName(), copy))
            continue;
        struct stat opened {};
        if (!removeOpened(place->fd(), place->copyName(), copy->fd()) && ::fstat(copy->fd(), &opened) == 0)
            left.append({QFile::decodeName(place->copy()), opened.st_uid});
    }
    return left;
}

// The whole answer of a call that fills a buffer of the size it is given (a list of attribute
// names, an attribute's value), asked again while the answer grows; false with errno set.
template <typename Call>
bool askWhole(const Call& call, QByteArray& answer)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0)
            return false;
        answer.resize(qsizetype(size));
        if (size == 0)
            return true;
        const ssize_t got = call(answer.data(), std::size_t(size));
        if (got >= 0) {
            answer.resize(qsizetype(got));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
    errno = ERANGE;
    return false;
}

QByteArrayList attributeNames(const QByteArray& list)
{
    QByteArrayList names = list.split('\0');
    names.removeAll(QByteArray());
    return names;
}

std::function<std::vector<gid_t>(uid_t)>& groupLookup()
{
    static std::function<std::vector<gid_t>(uid_t)> lookup;
    return lookup;
}

// The groups of the user as the system lists them: the user database's entry of the number, then
// the group list of that name and its own group. A number the database does not know is in no group.
std::vector<gid_t> groupsOf(uid_t uid)
{
    if (groupLookup())
        return groupLookup()(uid);
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    QByteArray buffer(size > 0 ? size : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), std::size_t(buffer.size()), &found) != 0 || !found)
        return {};
    int count = 64;
    std::vector<gid_t> groups(std::size_t(count), 0);
    if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
        groups.assign(std::size_t(count), 0);
        if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0)
            return {found->pw_gid};
    }
    groups.resize(std::size_t(count));
    return groups;
}

// Whether the user is a member of the group, as the system lists the user's groups: nothing about the
// file or its folder says it (a folder's list may let anyone make files in a team's folder).
bool memberOf(uid_t uid, gid_t group)
{
    const std::vector<gid_t> groups = groupsOf(uid);
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// Whether the user may write the file, by its mode or, where it has one, its access control list
// (read as the system checks it: the owner, a named user under the mask, the groups under the
// mask, the others).
bool userMayWrite(uid_t uid, const QByteArray& file, const struct stat& status)
{
    if (uid == status.st_uid)
        return true;
    QByteArray acl;
    const bool listed =
        askWhole([&](char* buffer,
                     std::size_t
                         size) { return ::getxattr(file.constData(), "system.posix_acl_access", buffer, size); },
                 acl);
    constexpr quint16 userTag = 0x02, groupObjTag = 0x04, groupTag = 0x08, maskTag = 0x10, otherTag = 0x20;
    constexpr quint16 writeBit = 0x02;
    struct Entry {
        quint16 tag;
        quint16 perm;
        quint32 id;
    };
    std::vector<Entry> entries;
    if (listed && acl.size() >= 4 && (acl.size() - 4) % 8 == 0)
        for (qsizetype at = 4; at < acl.size(); at += 8) {
            Entry e{};
            std::memcpy(&e.tag, acl.constData() + at, 2);
            std::memcpy(&e.perm, acl.constData() + at + 2, 2);
            std::memcpy(&e.id, acl.constData() + at + 4, 4);
            entries.push_back(e);
        }
    if (entries.empty()) {
        if (memberOf(uid, status.st_gid))
            return (status.st_mode & S_IWGRP) != 0;
        return (status.st_mode & S_IWOTH) != 0;
    }
    quint16 mask = 0x07;
    for (const Entry& e : entries)
        if (e.tag == maskTag)
            mask = e.perm;
    for (const Entry& e : entries)
        if (e.tag == userTag && e.id == uid)
            return (e.perm & mask & writeBit) != 0;
    bool inAGroup = false;
    for (const Entry& e : entries) {
        const bool groupEntry = e.tag == groupObjTag || e.tag == groupTag;
        if (!groupEntry || !memberOf(uid, e.tag == groupObjTag ? status.st_gid : gid_t(e.id)))
            continue;
        if (e.perm & mask & writeBit)
            return true;
        inAGroup = true;
    }
    if (inAGroup)
        return false;
    for (const Entry& e : entries)
        if (e.tag == otherTag)
            return (e.perm & writeBit) != 0;
    return false;
}

// Gives the open file `to` exactly the extended attributes of the file at `from`, its access
// control list among them (the attribute system.posix_acl_access, which also sets the permission
// bits it speaks for): those `to` lacks or holds otherwise are set, those `from` lacks (a list
// inherited from the folder's default) are removed. False with errno set when one cannot be.
bool giveAttributes(const QByteArray& from, int to)
{
    QByteArray fromList;
    QByteArray toList;
    if (!askWhole([&](char* buffer, std::size_t size) { return ::listxattr(from.constData(), buffer, size); },
                  fromList))
        return errno == ENOTSUP;
    if (!askWhole([&](char* buffer, std::size_t size) { return ::flistxattr(to, buffer, size); }, toList))
        return fromList.isEmpty() && errno == ENOTSUP;
    const QByteArrayList fromNames = attributeNames(fromList);
    const QByteArrayList toNames = attributeNames(toList);
    for (const QByteArray& attribute : toNames)
        if (!fromNames.contains(attribute) && ::fremovexattr(to, attribute.constData()) != 0)
            return false;
    for (const QByteArray& attribute : fromNames) {
        QByteArray value;
        if (!askWhole([&](char* buffer,
                          std::size_t
                              size) { return ::getxattr(from.constData(), attribute.constData(), buffer, size); },
                      value)) {
            if (errno == ENODATA)
                continue;
            return false;
        }
        QByteArray present;
        if (toNames.contains(attribute)
            && askWhole([&](char* buffer,
                            std::size_t size) { return ::fgetxattr(to, attribute.constData(), buffer, size); },
                        present)
            && present == value)
            continue;
        if (::fsetxattr(to, attribute.constData(), value.constData(), std::size_t(value.size()), 0) != 0)
            return false;
    }
    return true;
}

// The errors of a rename or a new name in the folder for which writing in place keeps the file:
// a folder that takes no new file, a sticky folder whose file is another user's, a file that is a
// mount point of its own.
bool inPlaceMayDo(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == EBUSY || error == ENAMETOOLONG;
}

// Writes a temporary beside the file and renames it over the file. For a file that exists, the
// temporary first takes its owner and group, and after the bytes its extended attributes and mode.
// None where this way cannot keep the file as it is (see inPlaceMayDo, or an owner, group or
// attribute that cannot be given): nothing is written then, and the caller writes in place.
std::optional<FileWriting> replaceFile(const QString& target, const QByteArray& bytes, const struct stat* old)
{
    const QByteArray name = QFile::encodeName(target);
    const std::optional<SavePlace> beside = openPlace(besidePlace(name), false).place;
    if (!beside) {
        if (old && inPlaceMayDo(errno))
            return std::nullopt;
        return failed<FileWriting>(FileAccess::Status::cannotWrite, errno);
    }
    const SavePlace& place = *beside;
    const QByteArray fileName = name.mid(name.lastIndexOf('/') + 1);
    QByteArray tempName;
    // A new file gets the mode every new file gets (0666 less the umask).
    const int fd = createTemporary(place, old ? 0600 : 0666, tempName);
    if (fd < 0) {
        if (old && inPlaceMayDo(errno))
            return std::nullopt;
        return failed<FileWriting>(FileAccess::Status::cannotWrite, errno);
    }
    Descriptor temp(fd);
    const auto drop = [&](int error) -> std::optional<FileWriting> {
        temp.close();
        ::unlinkat(place.fd(), tempName.constData(), 0);
        return failed<FileWriting>(FileAccess::Status::cannotWrite, error);
    };
    if (old) {
        struct stat made {};
        if (::fstat(fd, &made) != 0)
            return drop(errno);
        // Root gives back both; a member of the file's group its group; anyone else writes in place.
        if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid)
            && ::fchown(fd, made.st_uid == old->st_uid ? uid_t(-1) : old->st_uid,
                        made.st_gid == old->st_gid ? gid_t(-1) : old->st_gid)
                   != 0) {
            drop(errno);
            return std::nullopt;
        }
    }
    if (!writeWhole(fd, bytes, 0))
        return drop(errno);
    // Until here only its owner may open the temporary (its mode, or the mask of a list inherited
    // from the folder). Then the file's attributes, and the mode after the bytes: a write by a user
    // other than root clears the set-id bits.
    if (old && !giveAttributes(name, fd)) {
        drop(errno);
        return std::nullopt;
    }
    if (old && ::fchmod(fd, old->st_mode & 07777) != 0)
        return drop(errno);
    struct stat written {};
    if (::fsync(fd) != 0 || ::fstat(fd, &written) != 0)
        return drop(errno);
    // Its lock stays until it is the file, so that no one takes it for a leftover meanwhile.
    const Descriptor held(::dup(fd));
    if (const int error = temp.close())
        return drop(error);
    reachStep(SaveStep::beforeRename);
    if (::renameat(place.fd(), tempName.constData(), place.fd(), fileName.constData()) != 0) {
        const int error = errno;
        ::unlinkat(place.fd(), tempName.constData(), 0);
        if (old && inPlaceMayDo(error))
            return std::nullopt;
        return failed<FileWriting>(FileAccess::Status::cannotWrite, error);
    }
    FileWriting writing;
    writing.stamp = stampOf(written);
    // The new bytes are the file now; only the disk's word that the name holds them is missing.
    if (!syncFolder(place.fd())) {
        writing.status = FileAccess::Status::cannotWrite;
        writing.error = errno;
        writing.written = true;
    }
    return writing;
}

// Lets the copy of the old bytes be read by no one but those who may read the file: the file's
// group where the user may give it, the file's read bits and its access control list; the user
// alone where they cannot be given.
void shareLike(int fd, const struct stat& old, const QByteArray& target)
{
    struct stat made {};
    const bool sameGroup = ::fstat(fd, &made) == 0
                           && (made.st_gid == old.st_gid || ::fchown(fd, uid_t(-1), old.st_gid) == 0);
    const mode_t mode = 0600 | (old.st_mode & (sameGroup ? 0044 : 0004));
    if (::fchmod(fd, mode) != 0 || (sameGroup && !giveAttributes(target, fd)))
        ::fchmod(fd, 0600);
}

// A whole copy of the old bytes, on disk under the name the program knows (SavePlace::copyName) for
// as long as the file is written in place, and locked, so that no one takes it for the copy of a
// save cut short. Beside the file where its folder takes one, else in a folder of the user's own.
// Gone when it goes, unless kept.
class Backup {
public:
    Backup(const QByteArray& target, const QByteArray& bytes, const struct stat& old)
    {
        for (const PlaceName& name : copyPlaces(target)) {
            PlaceOpening opening = openPlace(name, true);
            if (opening.unsound) {
                unsound_.append(*opening.unsound);
                error_ = opening.unsound->fault == Fault::cannotMake ? opening.unsound->error : EACCES;
                continue;
            }
            if (!opening.place) {
                error_ = errno;
                continue;
            }
            const SavePlace& place = *opening.place;
            if (place.own)
                reachStep(SaveStep::copyFolderChecked);
            QByteArray tempName;
            const int fd = createTemporary(place, 0600, tempName);
            if (fd < 0) {
                error_ = errno;
                continue;
            }
            copy_.emplace(fd);
            // Under its name only once it is whole, and that name on disk before any old byte is
            // touched.
            const bool written = writeWhole(fd, bytes, 0);
            if (written)
                shareLike(fd, old, target);
            if (written && ::fsync(fd) == 0
                && ::renameat(place.fd(), tempName.constData(), place.fd(), place.copyName().constData()) == 0) {
                if (syncFolder(place.fd())) {
                    place_ = std::move(opening.place);
                    error_ = 0;
                    return;
                }
                tempName = place.copyName();
            }
            error_ = errno;
            ::unlinkat(place.fd(), tempName.constData(), 0);
            copy_.reset();
        }
    }
    ~Backup()
    {
        if (place_ && !kept_)
            removeOpened(place_->fd(), place_->copyName(), copy_->fd());
    }
    Backup(const Backup&) = delete;
    Backup& operator=(const Backup&) = delete;
    // 0 when the copy is on disk, else the error of the last place tried.
    int error() const { return error_; }
    // The folders of the user's own that were passed over, and why.
    const QList<UnsoundFolder>& unsound() const { return unsound_; }
    // Whether one of them was no folder of the user's alone (not only one the system would not make).
    bool untrusted() const
    {
        return std::any_of(unsound_.begin(), unsound_.end(),
                           [](const UnsoundFolder& folder) { return folder.fault != Fault::cannotMake; });
    }
    QString keep()
    {
        kept_ = true;
        return place_ ? QFile::decodeName(place_->copy()) : QString();
    }

private:
    std::optional<SavePlace> place_;
    std::optional<Descriptor> copy_;
    QList<UnsoundFolder> unsound_;
    int error_ = 0;
    bool kept_ = false;
};

// Writes the new bytes over the old ones of the same file, which keeps its owner, group, mode,
// attributes and other names. A whole copy of the old bytes is on disk first (or, as `copyAtHand`,
// is there already); room for the new bytes is taken before any old byte is touched; a write that
// fails all the same puts the old bytes back.
FileWriting writeInPlace(const QString& target, const QByteArray& bytes, const QString* copyAtHand)
{
    const QByteArray name = QFile::encodeName(target);
    const int fd = ::open(name.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failed<FileWriting>(FileAccess::Status::cannotWrite, errno);
    Descriptor file(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return failed<FileWriting>(FileAccess::Status::cannotWrite, errno);
    if (!S_ISREG(status.st_mode))
        return notRegular<FileWriting>(status.st_mode);
    QByteArray old;
    if (!readAll(fd, status.st_size, old))
        return failed<FileWriting>(FileAccess::Status::cannotRead, errno);
    std::optional<Backup> backup;
    if (!copyAtHand) {
        backup.emplace(name, old, status);
        if (backup->error()) {
            if (!backup->untrusted())
                return failed<FileWriting>(FileAccess::Status::cannotWrite, backup->error());
            FileWriting refused = failed<FileWriting>(FileAccess::Status::noCopyPlace, backup->error());
            refused.unsoundFolders = backup->unsound();
            return refused;
        }
    }
    if (bytes.size() > old.size() && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(bytes.size())) != 0
        && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
        return failed<FileWriting>(FileAccess::Status::cannotWrite, errno);
    bool done = writeWhole(fd, bytes, 0);
    if (done)
        reachStep(SaveStep::beforeTrim);
    if (!done || ::ftruncate(fd, off_t(bytes.size())) != 0 || ::fsync(fd) != 0) {
        const int error = errno;
        if (!writeWhole(fd, old, 0) || ::ftruncate(fd, off_t(old.size())) != 0 || ::fsync(fd) != 0)
            printError(localizedString("console.oldContentsKept")
                           .arg(target, errorReason(errno), copyAtHand ? *copyAtHand : backup->keep()));
        return failed<FileWriting>(FileAccess::Status::cannotWrite, error);
    }
    struct stat written {};
    ::fstat(fd, &written);
    if (const int error = file.close())
        return failed<FileWriting>(FileAccess::Status::cannotWrite, error);
    FileWriting writing;
    writing.way = FileWriting::Way::inPlace;
    writing.stamp = stampOf(written);
    return writing;
}

// Writes the whole file as writeFileSafely says; `copyAtHand`, the copy of the old bytes that a save
// in place needs, when one is on disk already (a restore, which leaves the other copies be).
FileWriting writeFile(const QString& path, const QByteArray& bytes, const QString* copyAtHand)
{
    const QString target = writtenPath(path);
    const QByteArray name = QFile::encodeName(target);
    struct stat old {};
    if (::stat(name.constData(), &old) != 0) {
        if (errno != ENOENT)
            return failed<FileWriting>(FileAccess::Status::cannotWrite, errno);
        // A copy at a new file's name is of a file that is gone, no way back of this one.
        FileWriting written = *replaceFile(target, bytes, nullptr);
        if (written.ok() || written.written)
            written.copiesLeft = removeLeftCopies(name);
        return written;
    }
    if (!S_ISREG(old.st_mode))
        return notRegular<FileWriting>(old.st_mode);
    // A file the process may not write is refused as it is, whatever its folder allows.
    if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0)
        return failed<FileWriting>(FileAccess::Status::cannotWrite, errno);
    // A file of several names is one file: replacing it under one name would part it from the others.
    std::optional<FileWriting> written;
    if (old.st_nlink == 1)
        written = replaceFile(target, bytes, &old);
    if (!written)
        written = writeInPlace(target, bytes, copyAtHand);
    // A restore removes only the copy it wrote back, itself.
    if (!copyAtHand && (written->ok() || written->written))
        written->copiesLeft = removeLeftCopies(name);
    return *written;
}

} // namespace

QString FileAccess::reason(TextLookup lookup) const
{
    if (status == Status::notRegular)
        return lookUp(lookup, QString::fromUtf8(kindKey(kind)));
    if (status == Status::noCopyPlace) {
        QStringList folders;
        for (const UnsoundFolder& folder : unsoundFolders) {
            const QString path = isolatedText(folder.path);
            switch (folder.fault) {
            case Fault::cannotMake:
                folders << lookUp(lookup, QStringLiteral("file.copyFolder.cannotMake"))
                               .arg(path, errorReason(folder.error, lookup));
                break;
            case Fault::notFolder:
                folders << lookUp(lookup, QStringLiteral("file.copyFolder.notFolder")).arg(path);
                break;
            case Fault::notOwn: folders << lookUp(lookup, QStringLiteral("file.copyFolder.notOwn")).arg(path); break;
            case Fault::openToOthers:
                folders << lookUp(lookup, QStringLiteral("file.copyFolder.openToOthers")).arg(path);
                break;
            case Fault::holderOpen:
                folders << lookUp(lookup, QStringLiteral("file.copyFolder.holderOpen")).arg(path);
                break;
            }
        }
        return lookUp(lookup, QStringLiteral("file.error.noCopyPlace")).arg(folders.join(QStringLiteral("; ")));
    }
    if (status == Status::copyReplaced)
        return lookUp(lookup, QStringLiteral("file.error.copyReplaced")).arg(isolatedText(copyPath));
    return errorReason(error, lookup);
}

QString errorReason(int error, TextLookup lookup)
{
    if (const char* key = errorKey(error))
        return lookUp(lookup, QString::fromUtf8(key));
    return systemWords(error);
}

const char* FileAccess::sentence(const char* failed, const char* notRegularFile) const
{
    return status == Status::notRegular ? notRegularFile : failed;
}

QString sentenceText(const QString& key, const QString& shownPath, const QString& reason, TextLookup lookup)
{
    const QString sentence = lookUp(lookup, key);
    return sentence.contains(QLatin1String("%2")) ? sentence.arg(shownPath, reason) : sentence.arg(shownPath);
}

QString failureText(const QString& key, const QString& shownPath, const FileAccess& cause, TextLookup lookup)
{
    return sentenceText(key, shownPath, cause.reason(lookup), lookup);
}

std::optional<FileStamp> fileStamp(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return stampOf(status);
}

FileReading readRegularFile(const QString& path, qsizetype maxBytes)
{
    std::optional<Descriptor> opened;
    FileReading reading = openRegular(path, opened);
    if (!reading.ok())
        return reading;
    const qsizetype limit = maxBytes + 1;
    reading.bytes.resize(std::min<qsizetype>(limit, 64 * 1024));
    qsizetype filled = 0;
    while (filled < limit) {
        if (filled == reading.bytes.size())
            reading.bytes.resize(std::min<qsizetype>(limit, reading.bytes.size() * 2));
        const ssize_t n = ::read(opened->fd(), reading.bytes.data() + filled,
                                 std::size_t(reading.bytes.size() - filled));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failed<FileReading>(FileAccess::Status::cannotRead, errno);
        }
        if (n == 0)
            break;
        filled += n;
    }
    reading.bytes.resize(filled);
    return reading;
}

FileReading checkRegularFile(const QString& path, QString* canonicalPath)
{
    std::optional<Descriptor> opened;
    FileReading reading = openRegular(path, opened);
    if (reading.ok() && canonicalPath)
        *canonicalPath = canonicalFilePathOf(path);
    return reading;
}

FileAccess checkWritable(const QString& path)
{
    const QByteArray name = QFile::encodeName(writtenPath(path));
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return errno == ENOENT ? FileAccess{} : failed<FileAccess>(FileAccess::Status::cannotWrite, errno);
    if (!S_ISREG(status.st_mode))
        return notRegular<FileAccess>(status.st_mode);
    if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0)
        return failed<FileAccess>(FileAccess::Status::cannotWrite, errno);
    return {};
}

FileWriting writeFileSafely(const QString& path, const QByteArray& bytes)
{
    return writeFile(path, bytes, nullptr);
}

std::optional<InterruptedSave> findInterruptedSave(const QString& path, qsizetype maxBytes)
{
    const QByteArray target = QFile::encodeName(writtenPath(path));
    struct stat file {};
    if (::stat(target.constData(), &file) != 0 || !S_ISREG(file.st_mode))
        return std::nullopt;
    // Of several copies (one another user left that this user may not remove, and this user's own
    // of a later save, say) the newest is the file's last way back.
    std::optional<InterruptedSave> newest;
    for (const PlaceName& name : copyPlaces(target)) {
        const std::optional<SavePlace> place = openPlace(name, false).place;
        std::optional<Descriptor> copy;
        struct stat status {};
        if (!place || !openLeftover(place->fd(), place->copyName(), copy) || ::fstat(copy->fd(), &status) != 0)
            continue;
        // A save makes its copy under a name of its own and renames it: a copy of other names is
        // another file linked at the name, whoever owns it.
        if (status.st_nlink != 1)
            continue;
        // Anyone may put a file at the name in a folder he may write; only one who may write the
        // file itself could have left its old bytes there.
        if (status.st_uid != ::geteuid() && !userMayWrite(status.st_uid, target, file))
            continue;
        if (status.st_size > maxBytes)
            continue;
        InterruptedSave left;
        if (!readAll(copy->fd(), status.st_size, left.bytes))
            continue;
        left.copyPath = QFile::decodeName(place->copy());
        left.owner = status.st_uid;
        left.made = QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec, Qt::UTC);
        left.device = status.st_dev;
        left.inode = status.st_ino;
        left.folder = place->opened;
        if (!newest || left.made > newest->made)
            newest = std::move(left);
    }
    return newest;
}

FileWriting restoreInterruptedSave(const QString& path, const InterruptedSave& left)
{
    const QByteArray copyPath = QFile::encodeName(left.copyPath);
    const QByteArray name = copyPath.mid(copyPath.lastIndexOf('/') + 1);
    std::shared_ptr<const Descriptor> folder = left.folder;
    if (!folder) {
        const int fd = ::open(copyPath.left(std::max<qsizetype>(copyPath.lastIndexOf('/'), 1)).constData(),
                              O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0)
            folder = std::make_shared<const Descriptor>(fd);
    }
    // Only the copy that was found and judged goes back, and only it goes: anything put at its name
    // since is not it.
    std::optional<Descriptor> copy;
    struct stat status {};
    if (!folder || !openLeftover(folder->fd(), name, copy) || ::fstat(copy->fd(), &status) != 0
        || status.st_dev != left.device || status.st_ino != left.inode) {
        const int error = copy && status.st_ino != 0 ? 0 : errno;
        FileWriting refused = failed<FileWriting>(FileAccess::Status::copyReplaced, error);
        refused.copyPath = left.copyPath;
        return refused;
    }
    // The copy itself is the way back while its bytes go into the file: no other is made. Where the
    // disk does not confirm the file's new name, the copy stays until the file is saved.
    FileWriting written = writeFile(path, left.bytes, &left.copyPath);
    if (written.ok() && !removeOpened(folder->fd(), name, copy->fd()))
        written.copiesLeft.append({left.copyPath, left.owner});
    return written;
}

void removeSaveLeftovers(const QString& path)
{
    const QByteArray target = QFile::encodeName(writtenPath(path));
    QList<PlaceName> names = ownPlaces(target);
    names.prepend(besidePlace(target));
    for (const PlaceName& name : names) {
        const std::optional<SavePlace> place = openPlace(name, false).place;
        const int listed = place ? ::openat(place->fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        DIR* folder = listed >= 0 ? ::fdopendir(listed) : nullptr;
        if (!folder) {
            if (listed >= 0)
                ::close(listed);
            continue;
        }
        QByteArrayList leftovers;
        while (const dirent* entry = ::readdir(folder)) {
            const QByteArray leftover(entry->d_name);
            const QByteArray random = leftover.mid(place->stem.size(), 8);
            bool hex = false;
            random.toUInt(&hex, 16);
            if (leftover.startsWith(place->stem) && leftover.endsWith(".tmp~")
                && leftover.size() == place->stem.size() + 8 + 5 && hex)
                leftovers << leftover;
        }
        ::closedir(folder);
        for (const QByteArray& leftover : leftovers) {
            std::optional<Descriptor> opened;
            if (openLeftover(place->fd(), leftover, opened))
                removeOpened(place->fd(), leftover, opened->fd());
        }
    }
}

void setSaveStepHookForTesting(void (*hook)(SaveStep))
{
    saveStepHook = hook;
}

void setFolderSyncErrorForTesting(int error)
{
    folderSyncError = error;
}

void setUserGroupsForTesting(std::function<std::vector<gid_t>(uid_t)> lookup)
{
    groupLookup() = std::move(lookup);
}

bool isSameFile(const QString& a, const QString& b)
{
    const auto idA = fileId(a);
    const auto idB = fileId(b);
    if (idA && idB)
        return *idA == *idB;
    if (idA || idB)
        return false;
    return canonicalFilePathOf(a) == canonicalFilePathOf(b);
}

QString userNameOf(uid_t uid)
{
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    QByteArray buffer(size > 0 ? size : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), std::size_t(buffer.size()), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

} // namespace tavix
