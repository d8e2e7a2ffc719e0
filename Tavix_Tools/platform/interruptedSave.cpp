#include "platform/fileAccess.h"

#include "platform/accessResults.h"
#include "platform/carefulWriting.h"
#include "platform/descriptor.h"
#include "platform/diskDoor.h"
#include "platform/savePlace.h"
#include "platform/writeRights.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace tavix {

namespace {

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

// Whether the file at the path is still the file the open judged, reached the way the open reached
// it: no link followed where the name was none, a link still where it was one, and the same file
// (its stamp) of as many names.
bool stillJudged(const QString& path, const FileReading& judged)
{
    const QByteArray name = QFile::encodeName(path);
    // Opened only to be looked at: a link put at the name is the link itself, never what it leads to.
    const int fd = ::open(name.constData(), O_PATH | O_CLOEXEC | (judged.throughLink ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return false;
    const Descriptor opened(fd);
    struct stat status {};
    struct stat named {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::lstat(name.constData(), &named) == 0
           && S_ISLNK(named.st_mode) == judged.throughLink && stampOf(status) == judged.stamp
           && qint64(status.st_nlink) == judged.links;
}

} // namespace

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
        left.folder = place->door.held();
        if (!newest || left.made > newest->made)
            newest = std::move(left);
    }
    return newest;
}

FileWriting restoreInterruptedSave(const QString& path, const InterruptedSave& left, const FileReading& judged)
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
    // And only into the file that was judged: anything put at its name since the open (a whole
    // project, a link to another file) keeps what it holds.
    if (!stillJudged(path, judged))
        return failed<FileWriting>(FileAccess::Status::fileChanged, 0);
    FileWriting written = writeFile(SaveTarget{writtenPath(path), judged.stamp, true}, left.bytes, &left.copyPath);
    if (written.ok() && !DiskDoor::heldSince(folder, {}).removeOpened(name, copy->fd()))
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
        // Only the user's own: another user's temporary in a team folder stays his.
        for (const QByteArray& leftover : leftovers) {
            std::optional<Descriptor> opened;
            struct stat status {};
            if (openLeftover(place->fd(), leftover, opened) && ::fstat(opened->fd(), &status) == 0
                && usersOwnLeftover(status))
                place->door.removeOpened(leftover, opened->fd());
        }
    }
}

} // namespace tavix
