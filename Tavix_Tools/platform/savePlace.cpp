#include "platform/savePlace.h"

#include "platform/accessResults.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tavix {

namespace {

constexpr qsizetype longestStemName = 200;

} // namespace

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

// Opens the place through the door for the disk. The file's own folder is taken where its path
// leads, and never refused for others' rights in it; a folder of the user's own is judged with every
// folder above it (made first when `make`, the user's alone whatever the umask): the program's
// folders are the user's own, no one else may write in them or enter the last, which holds the
// copies, and no one else may move them. Another user who made one of them first, put a link at its
// name or may rename it would read the copies, plant his own or take the user's away.
PlaceOpening openPlace(const PlaceName& name, bool make)
{
    PlaceOpening opening;
    DiskDoor door = name.own() ? DiskDoor::ownPlace(name.holder, name.made, make) : DiskDoor::userFolder(name.holder);
    if (!door.isOpen()) {
        if (name.own())
            opening.unsound = door.refusal();
        errno = door.error();
        return opening;
    }
    opening.place = SavePlace{name.folder(), name.stem, name.own(), std::move(door)};
    return opening;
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

} // namespace tavix
