#include "platform/savePlace.h"

#include "platform/accessResults.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace tavix {

namespace {

void (*saveStepHook)(SaveStep) = nullptr;
int folderSyncError = 0;

using UnsoundFolder = FileAccess::UnsoundFolder;
using Fault = UnsoundFolder::Fault;

constexpr qsizetype longestStemName = 200;

std::function<std::vector<uid_t>(gid_t)>& memberLookup()
{
    static std::function<std::vector<uid_t>(gid_t)> lookup;
    return lookup;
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

// One entry of an access control list as the system stores it in system.posix_acl_access.
struct AccessEntry {
    quint16 tag;
    quint16 perm;
    quint32 id;
};
constexpr quint16 userTag = 0x02, groupObjTag = 0x04, groupTag = 0x08, maskTag = 0x10, otherTag = 0x20;
constexpr quint16 writeBit = 0x02;

// The entries of the file's access control list; none where it has only its mode.
std::vector<AccessEntry> accessEntries(const QByteArray& file)
{
    QByteArray acl;
    const bool listed =
        askWhole([&](char* buffer,
                     std::size_t
                         size) { return ::getxattr(file.constData(), "system.posix_acl_access", buffer, size); },
                 acl);
    std::vector<AccessEntry> entries;
    if (listed && acl.size() >= 4 && (acl.size() - 4) % 8 == 0)
        for (qsizetype at = 4; at < acl.size(); at += 8) {
            AccessEntry e{};
            std::memcpy(&e.tag, acl.constData() + at, 2);
            std::memcpy(&e.perm, acl.constData() + at + 2, 2);
            std::memcpy(&e.id, acl.constData() + at + 4, 4);
            entries.push_back(e);
        }
    return entries;
}

// Whether the system lists no member of the group but the user: no other user has it as his own
// group, and its entry lists no other. On a system where all users share one group, that group is
// no one's alone.
bool groupOfUserAlone(gid_t group, uid_t user)
{
    if (memberLookup()) {
        const std::vector<uid_t> members = memberLookup()(group);
        return std::all_of(members.begin(), members.end(), [user](uid_t member) { return member == user; });
    }
    const long groupSize = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    QByteArray buffer(groupSize > 0 ? std::max<long>(groupSize, 16384) : 65536, '\0');
    ::group entry{};
    ::group* found = nullptr;
    while (::getgrgid_r(group, &entry, buffer.data(), std::size_t(buffer.size()), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    const QString own = userNameOf(user);
    if (found)
        for (char** member = found->gr_mem; member && *member; ++member)
            if (QString::fromLocal8Bit(*member) != own)
                return false;
    // Every user whose own group it is, as the system lists its users.
    QByteArray userBuffer(16384, '\0');
    passwd userEntry{};
    passwd* next = nullptr;
    bool alone = true;
    int result = 0;
    ::setpwent();
    while (alone && (result = ::getpwent_r(&userEntry, userBuffer.data(), std::size_t(userBuffer.size()), &next)) == 0
           && next)
        alone = !(next->pw_gid == group && next->pw_uid != user);
    ::endpwent();
    // A list the system could not give whole names no one for sure.
    return alone && (result == 0 || result == ENOENT);
}

// Whether the folder's access control list names anyone but the user: another user, or a group
// that is not the user's alone.
bool namesAnother(const QByteArray& folder, uid_t user)
{
    for (const AccessEntry& e : accessEntries(folder))
        if ((e.tag == userTag && uid_t(e.id) != user) || (e.tag == groupTag && !groupOfUserAlone(gid_t(e.id), user)))
            return true;
    return false;
}

// Makes the folders of the path that are missing (the folders above the program's own, as
// `~/.local/share`), each without group or other write whatever the umask, its rights given through
// its own descriptor. What cannot be made is left to the opening, which says why.
void makeHolder(const QByteArray& path)
{
    QByteArrayList missing;
    QByteArray at = path;
    struct stat status {};
    while (at.size() > 1 && ::stat(at.constData(), &status) != 0 && errno == ENOENT) {
        const qsizetype slash = at.lastIndexOf('/');
        if (slash < 0)
            return;
        missing.prepend(at.mid(slash + 1));
        at = slash == 0 ? QByteArray("/") : at.left(slash);
    }
    int fd = ::open(at.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    std::optional<Descriptor> parent;
    for (const QByteArray& folder : missing) {
        if (fd < 0)
            return;
        parent.emplace(fd);
        const bool made = ::mkdirat(parent->fd(), folder.constData(), 0755) == 0;
        if (!made && errno != EEXIST)
            return;
        fd = ::openat(parent->fd(), folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (made && fd >= 0 && ::fstat(fd, &status) == 0 && status.st_uid == ::geteuid())
            ::fchmod(fd, (status.st_mode & 0755) | 0700);
    }
    if (fd >= 0)
        ::close(fd);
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
        makeHolder(name.holder);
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
        // Where the group may write, others may move the user's folder away, unless the group is the
        // user's alone (the user's own group of one, as a umask of 002 leaves the data folder) and the
        // access list, whose mask the group's bits then are, names no one else.
        const QByteArray reached = "/proc/self/fd/" + QByteArray::number(held->fd());
        const bool groupWrites = (status.st_mode & S_IWGRP)
                                 && !(status.st_uid == user && groupOfUserAlone(status.st_gid, user)
                                      && !namesAnother(reached, user));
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
                reachStep(SaveStep::folderMade);
                // The mode goes to the folder made, through its own descriptor: what stands at its
                // name now that is not a folder of the user's (a link put there, another's folder) is
                // refused, and named.
                const int made = ::openat(held->fd(), folder.constData(),
                                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (made < 0)
                    return errno == ELOOP || errno == ENOTDIR ? unsound(Fault::notFolder)
                                                              : unsound(Fault::cannotMake, errno);
                const Descriptor madeFolder(made);
                struct stat madeStatus {};
                if (::fstat(made, &madeStatus) != 0)
                    return unsound(Fault::cannotMake, errno);
                if (madeStatus.st_uid != user)
                    return unsound(Fault::notOwn);
                if (::fchmod(made, 0700) != 0)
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

// Whether the user may write the file, by its mode or, where it has one, its access control list
// (read as the system checks it: the owner, a named user under the mask, the groups under the
// mask, the others).
bool userMayWrite(uid_t uid, const QByteArray& file, const struct stat& status)
{
    if (uid == status.st_uid)
        return true;
    const std::vector<AccessEntry> entries = accessEntries(file);
    if (entries.empty()) {
        if (memberOf(uid, status.st_gid))
            return (status.st_mode & S_IWGRP) != 0;
        return (status.st_mode & S_IWOTH) != 0;
    }
    quint16 mask = 0x07;
    for (const AccessEntry& e : entries)
        if (e.tag == maskTag)
            mask = e.perm;
    for (const AccessEntry& e : entries)
        if (e.tag == userTag && e.id == uid)
            return (e.perm & mask & writeBit) != 0;
    bool inAGroup = false;
    for (const AccessEntry& e : entries) {
        const bool groupEntry = e.tag == groupObjTag || e.tag == groupTag;
        if (!groupEntry || !memberOf(uid, e.tag == groupObjTag ? status.st_gid : gid_t(e.id)))
            continue;
        if (e.perm & mask & writeBit)
            return true;
        inAGroup = true;
    }
    if (inAGroup)
        return false;
    for (const AccessEntry& e : entries)
        if (e.tag == otherTag)
            return (e.perm & writeBit) != 0;
    return false;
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

void setGroupMembersForTesting(std::function<std::vector<uid_t>(gid_t)> lookup)
{
    memberLookup() = std::move(lookup);
}

} // namespace tavix
