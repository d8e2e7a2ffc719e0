#pragma once
// The places where a save leaves what it writes for a while (the temporary renamed over the file,
// the copy of the old bytes while it writes in place), and the rules by which a folder of the
// user's own is trusted with them. Each place is opened once and reached through its descriptor.
// Below the careful writing and the copy of a save cut short; above the words of a failed access.

#include "platform/descriptor.h"
#include "platform/diskDoor.h"
#include "platform/fileAccess.h"

#include <QByteArray>
#include <QList>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace tavix {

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

// A folder of a save, opened once through the door for the disk: what is made, found, renamed and
// removed there is reached through it, so that nothing put at the folder's name after its check is
// used.
struct SavePlace {
    QByteArray folder;
    QByteArray stem;
    bool own = false;
    DiskDoor door;
    int fd() const { return door.fd(); }
    QByteArray copyName() const { return stem + "before-save~"; }
    QByteArray copy() const { return folder + '/' + copyName(); }
};

// What opening a place came to: the place, or why a folder of the user's own would not do, or
// neither (not there, and not to be made; errno says why).
struct PlaceOpening {
    std::optional<SavePlace> place;
    std::optional<FileAccess::UnsoundFolder> unsound;
};

// Beside the file: ".<name>.", so that a file manager does not show it in passing.
PlaceName besidePlace(const QByteArray& target);
// The folders of the user's own for the copy of a file whose folder takes none.
QList<PlaceName> ownPlaces(const QByteArray& target);
// Where the copy of a file's old bytes goes: beside the file, else in a folder of the user's own.
QList<PlaceName> copyPlaces(const QByteArray& target);
// Opens the place, made first when `make`, each folder of the user's own judged by the door.
PlaceOpening openPlace(const PlaceName& name, bool make);

// Opens what a save left at the name in the folder when it is a regular file that no save holds now.
bool openLeftover(int folder, const QByteArray& name, std::optional<Descriptor>& opened);
// Whether what a save left is the user's own to remove: a file of his of one name (another
// user's, in a folder that would let him remove it, stays his; a second name is another file).
inline bool usersOwnLeftover(const struct stat& status)
{
    return status.st_uid == ::geteuid() && status.st_nlink == 1;
}

} // namespace tavix
