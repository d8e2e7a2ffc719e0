#include "platform/carefulWriting.h"

#include "platform/accessResults.h"
#include "platform/console.h"
#include "platform/descriptor.h"
#include "platform/localization.h"
#include "platform/savePlace.h"
#include "platform/writeRights.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace tavix {

namespace {

using UnsoundFolder = FileAccess::UnsoundFolder;
using Fault = UnsoundFolder::Fault;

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

QByteArrayList attributeNames(const QByteArray& list)
{
    QByteArrayList names = list.split('\0');
    names.removeAll(QByteArray());
    return names;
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
        if (!fromNames.contains(attribute) && !DiskDoor::removeAttribute(to, attribute))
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
        if (!DiskDoor::setAttribute(to, attribute, value))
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
    const int fd = place.door.createTemporary(place.stem, old ? 0600 : 0666, tempName);
    if (fd < 0) {
        if (old && inPlaceMayDo(errno))
            return std::nullopt;
        return failed<FileWriting>(FileAccess::Status::cannotWrite, errno);
    }
    Descriptor temp(fd);
    const auto drop = [&](int error) -> std::optional<FileWriting> {
        place.door.removeOpened(tempName, temp.fd());
        temp.close();
        return failed<FileWriting>(FileAccess::Status::cannotWrite, error);
    };
    if (old) {
        struct stat made {};
        if (::fstat(fd, &made) != 0)
            return drop(errno);
        // Root gives back both; a member of the file's group its group; anyone else writes in place.
        if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid)
            && !DiskDoor::setOwner(fd, made.st_uid == old->st_uid ? uid_t(-1) : old->st_uid,
                                   made.st_gid == old->st_gid ? gid_t(-1) : old->st_gid)) {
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
    if (old && !DiskDoor::setMode(fd, old->st_mode & 07777))
        return drop(errno);
    struct stat written {};
    if (::fsync(fd) != 0 || ::fstat(fd, &written) != 0)
        return drop(errno);
    // Its lock stays until it is the file, so that no one takes it for a leftover meanwhile.
    const Descriptor held(::dup(fd));
    if (const int error = temp.close()) {
        place.door.removeOpened(tempName, held.fd());
        return failed<FileWriting>(FileAccess::Status::cannotWrite, error);
    }
    reachStep(SaveStep::beforeRename);
    // Only over the file judged, never through what stands at the name; a new file only where
    // nothing stands.
    if (!place.door.rename(tempName, fileName, old ? std::optional(DiskFile::of(*old)) : std::nullopt)) {
        const int error = errno;
        place.door.removeOpened(tempName, held.fd());
        if (error == ESTALE || (!old && error == EEXIST))
            return failed<FileWriting>(FileAccess::Status::fileChanged, 0);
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
                           && (made.st_gid == old.st_gid || DiskDoor::setOwner(fd, uid_t(-1), old.st_gid));
    const mode_t mode = 0600 | (old.st_mode & (sameGroup ? 0044 : 0004));
    if (!DiskDoor::setMode(fd, mode) || (sameGroup && !giveAttributes(target, fd)))
        DiskDoor::setMode(fd, 0600);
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
            const int fd = place.door.createTemporary(place.stem, 0600, tempName);
            if (fd < 0) {
                error_ = errno;
                continue;
            }
            copy_.emplace(fd);
            // Under its name only once it is whole, and that name on disk before any old byte is
            // touched. It replaces nothing but the user's own earlier copy: another's file, a link
            // or a file of two names at the copy's name stays, and the next place is tried.
            const bool written = writeWhole(fd, bytes, 0);
            if (written)
                shareLike(fd, old, target);
            if (written && ::fsync(fd) == 0 && place.door.putInPlace(tempName, place.copyName())) {
                if (syncFolder(place.fd())) {
                    place_ = std::move(opening.place);
                    error_ = 0;
                    return;
                }
                tempName = place.copyName();
            }
            error_ = errno;
            place.door.removeOpened(tempName, fd);
            copy_.reset();
        }
    }
    ~Backup()
    {
        if (place_ && !kept_)
            place_->door.removeOpened(place_->copyName(), copy_->fd());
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
FileWriting writeInPlace(const QString& target, const QByteArray& bytes, const QString* copyAtHand,
                         const struct stat& judged)
{
    const QByteArray name = QFile::encodeName(target);
    const qsizetype slash = name.lastIndexOf('/');
    const DiskDoor folder = DiskDoor::userFolder(slash <= 0 ? QByteArray("/") : name.left(slash));
    if (!folder.isOpen())
        return failed<FileWriting>(FileAccess::Status::cannotWrite, folder.error());
    // Only the file judged, opened without following a link: a link or another file put at the
    // name since is not it, and nothing is written.
    const int fd = folder.openJudged(name.mid(slash + 1), DiskFile::of(judged));
    if (fd < 0)
        return errno == ESTALE ? failed<FileWriting>(FileAccess::Status::fileChanged, 0)
                               : failed<FileWriting>(FileAccess::Status::cannotWrite, errno);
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
    if (!done || !DiskDoor::cutTo(fd, off_t(bytes.size())) || ::fsync(fd) != 0) {
        const int error = errno;
        if (!writeWhole(fd, old, 0) || !DiskDoor::cutTo(fd, off_t(old.size())) || ::fsync(fd) != 0)
            printError(systemLocalizedString("console.oldContentsKept")
                           .arg(target, errorReason(errno, TextLookup::systemLanguage),
                                copyAtHand ? *copyAtHand : backup->keep()));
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

// Removes the copies of the old bytes that earlier saves of the file, cut short, left: once the
// file is saved, they are no one's way back any more. Only a copy the user made goes: a regular file
// of his own of one name, read as a copy is read. Another user's file at a copy's name is his to
// remove: one that is a copy by the rule of findInterruptedSave (of a file that was there before
// this save) is given back as staying, anything else stays untold.
QList<CopyLeft> removeLeftCopies(const QByteArray& target, bool fileWasThere)
{
    QList<CopyLeft> left;
    struct stat file {};
    const bool saved = ::stat(target.constData(), &file) == 0;
    for (const PlaceName& name : copyPlaces(target)) {
        const std::optional<SavePlace> place = openPlace(name, false).place;
        std::optional<Descriptor> copy;
        struct stat opened {};
        if (!place || !openLeftover(place->fd(), place->copyName(), copy) || ::fstat(copy->fd(), &opened) != 0
            || opened.st_nlink != 1)
            continue;
        const bool own = usersOwnLeftover(opened);
        if (own && place->door.removeOpened(place->copyName(), copy->fd()))
            continue;
        if (own || (fileWasThere && saved && userMayWrite(opened.st_uid, target, file)))
            left.append({QFile::decodeName(place->copy()), opened.st_uid});
    }
    return left;
}

} // namespace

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

SaveTarget saveTargetOf(const QString& path, bool followLink)
{
    QByteArray name = QFile::encodeName(path);
    if (!name.startsWith('/'))
        name = QFile::encodeName(QDir::currentPath()) + '/' + name;
    SaveTarget judged{followLink ? writtenPath(path) : QFile::decodeName(physicalPath(name)), std::nullopt, false};
    struct stat status {};
    if (::lstat(QFile::encodeName(judged.path).constData(), &status) == 0)
        judged.file = stampOf(status);
    return judged;
}

FileWriting writeFile(const SaveTarget& judged, const QByteArray& bytes, const QString* copyAtHand)
{
    const QString& target = judged.path;
    const QByteArray name = QFile::encodeName(target);
    struct stat old {};
    if (::lstat(name.constData(), &old) != 0) {
        if (errno != ENOENT)
            return failed<FileWriting>(FileAccess::Status::cannotWrite, errno);
        // The file judged is gone: nothing is made in its place without a new judgement.
        if (judged.file)
            return failed<FileWriting>(FileAccess::Status::fileChanged, 0);
        return *replaceFile(target, bytes, nullptr);
    }
    // Something stands where nothing stood, or another file (a link among them) where one was
    // judged: it is not written, nor through.
    const FileStamp now = stampOf(old);
    if (!judged.file || now.device != judged.file->device || now.inode != judged.file->inode
        || (judged.wholeStamp && now != *judged.file))
        return failed<FileWriting>(FileAccess::Status::fileChanged, 0);
    // A link is no file a save writes: the file judged is the one it led to.
    if (S_ISLNK(old.st_mode))
        return failed<FileWriting>(FileAccess::Status::fileChanged, 0);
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
        written = writeInPlace(target, bytes, copyAtHand, old);
    return *written;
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
    return writeFileSafely(saveTargetOf(path), bytes);
}

FileWriting writeFileSafely(const SaveTarget& judged, const QByteArray& bytes)
{
    const QString& target = judged.path;
    const bool fileWasThere = judged.file.has_value();
    FileWriting written = writeFile(judged, bytes, nullptr);
    // Another file at the name since the judgement is no file this save was asked to write.
    if (written.status == FileAccess::Status::fileChanged)
        written.status = FileAccess::Status::nameChanged;
    // Once the file is saved, the copies of earlier saves cut short are no one's way back; a copy at
    // a new file's name is of a file that is gone, no way back of this one. A restore removes only
    // the copy it wrote back, itself.
    if (written.ok() || written.written)
        written.copiesLeft = removeLeftCopies(QFile::encodeName(target), fileWasThere);
    return written;
}

} // namespace tavix
