#pragma once
// The copy of a save cut short: found beside the file or in a folder of the user's own, judged by
// who could have made it, offered back, restored only into the file the open judged, and cleaned
// up only where it is the user's own. Above careful writing, which a restore writes through.

#include "platform/descriptor.h"
#include "platform/fileAccess.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <sys/types.h>

namespace tavix {

// The copy of a file's old bytes that a save writing in place left when it was cut short: the file
// may then hold the new bytes over the old ones, cut short or whole. A copy that a save running
// now holds is none.
struct InterruptedSave {
    QString copyPath;
    // Who made it, and when its last byte was written, by the clock of the disk that holds it: a
    // copy of another machine's clock, or one whose time was set, may be dated later than now.
    uid_t owner = 0;
    QDateTime made;
    // Its bytes, read while it was found: what a restore writes, whatever is at its name later.
    QByteArray bytes;
    dev_t device = 0;
    ino_t inode = 0;
    // The folder it lies in, held open since it was found: a restore reaches the copy through it,
    // whatever is put at the folder's name since.
    std::shared_ptr<const Descriptor> folder;
};

// The copy an interrupted save of the file at the path left, beside the file or, where its folder
// took none, in a folder of the user's own; none when there is no such copy. Only a copy that one
// who may write the file could have made is one: its maker is the file's owner, this process's
// user, or a user whom the file's mode or access control list lets write it, read as the system
// checks it with the groups the system lists for that user (anyone else's file at the name is no
// way back, whatever it holds); only a file of one name (a save renames its copy into place, so a
// second name is another file linked there); and only one of at most `maxBytes` bytes. A folder of
// the user's own counts only while it is a real folder of the user's alone, in a folder where no
// one else may move it; it is opened once and the copy found and read through it.
std::optional<InterruptedSave> findInterruptedSave(const QString& path, qsizetype maxBytes);
// Writes the copy's bytes, as they were found, back into the file `judged` (the reading that opened
// it) as a save does, only while the file at the path is still that file: opened without following
// a link where the name was none, it must have the stamp and the number of names the open found;
// anything else there is refused as fileChanged and writes nothing. It writes keeping the
// file's owner, group, mode, attributes and names, and removes that copy (the same file on disk,
// reached through the folder held since it was found, nothing else) once they are on disk. What now
// lies at the copy's name, if it is not that copy, is refused as copyReplaced and writes nothing. On
// a failure the copy stays, for another try; also where the disk would not sync the folder after the
// rename (`written`: the file holds the copy's bytes, only the disk's word is missing), until the
// file is next saved.
FileWriting restoreInterruptedSave(const QString& path, const InterruptedSave& left, const FileReading& judged);
// Removes the temporaries that interrupted saves of the file left beside it and in the user's own
// folders: bytes that never became the file. A save running now keeps its own.
void removeSaveLeftovers(const QString& path);

} // namespace tavix
