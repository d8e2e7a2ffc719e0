#pragma once
// Careful writing: a file written whole or not at all, keeping what makes it the user's (its
// owner, group, mode, attributes, other names and the link that leads to it). Above the places of a
// save and the door for the disk, through which it does every act; below the copy of a save cut
// short, which writes through it.
//
// Writing is as careful as the best editors are: a failed save never leaves the file cut short,
// and a save keeps what makes the file the user's. Where it can, it writes a temporary beside the file and
// renames it over the file once every byte is on disk, after giving the temporary the file's
// mode, owner and group. Where that would lose something (the file has other names, its folder
// takes no new file, or the owner or group cannot be given to the temporary) it writes in place:
// a whole copy of the old bytes first, then the new bytes over the old, and the copy back on a
// failure. A symbolic link stays a link: the file it leads to, as the system reaches it, is
// written. The temporary takes the file's extended attributes too, its access control list among
// them; where it cannot, the file is written in place, so that no one gains or loses a right.
//
// Every byte and the file's name are on disk when a save returns, so that a power cut loses
// nothing saved. A save that is cut short (the program killed, the power gone) leaves the file as
// it was or, while it wrote in place, a copy of the old bytes under a name the program knows
// (findInterruptedSave), which the next opening of the file offers back. Temporaries a save left
// that no save uses any more are removed when the file is opened, and the copy once a later save
// of the file is done: only a copy the user made (a regular file of the user's own, of one name);
// another user's file at a copy's name is never removed.

#include "platform/fileAccess.h"

#include <QByteArray>
#include <QString>

namespace tavix {

// Whether this process may write the file at the path: a regular file it has write permission for
// on a disk that takes writing, or nothing at all (a new file, which only writing can try).
FileAccess checkWritable(const QString& path);

// Writes the whole file as the opening prose says: on success every byte is on disk; on a
// failure the old file is whole (or, for a new file, none is left) and the result says why. The
// one failure after which the file holds the new bytes is the disk's refusal to sync the folder
// after the rename: then the system could not promise that the new name outlives a power cut.
FileWriting writeFileSafely(const QString& path, const QByteArray& bytes);

// The file at the path as it is now: a symbolic link followed to its file where `followLink`, else
// the name itself (a link there is no file a save writes).
SaveTarget saveTargetOf(const QString& path, bool followLink = true);
// Writes the file the check or the question judged, as writeFileSafely(path) does.
FileWriting writeFileSafely(const SaveTarget& judged, const QByteArray& bytes);


// The file a write goes to: a symbolic link leads to its file, link after link, whether that file
// exists yet or not, so that the link itself stays.
QString writtenPath(const QString& path);

// Writes the whole file `judged.path` as writeFileSafely says, leaving the copies of earlier saves
// cut short be; `copyAtHand`, the copy of the old bytes that a save in place needs, when one is on
// disk already (a restore). Only the file judged is written (or, where none was, only a new file
// is made): another file at its name, a link among them, is refused as fileChanged and nothing is
// written.
FileWriting writeFile(const SaveTarget& judged, const QByteArray& bytes, const QString* copyAtHand);

} // namespace tavix
