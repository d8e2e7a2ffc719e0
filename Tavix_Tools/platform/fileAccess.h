#pragma once
// A file's way in and out of the program, and how a failure on the way is told.
//
// Reading takes only regular files, checked on the opened descriptor, so that no pipe or device
// can hold the program up and nothing can be swapped in between the check and the read.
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
//
// The code stands in four rooms, each on those below it: this header's words of a failed access
// and reading (fileAccess.cpp, accessResults.h); the places of a save and the rules by which a
// folder is trusted with them (savePlace.h); careful writing (carefulWriting.h); and the copy of a
// save cut short, found, judged, restored and cleaned up (interruptedSave.cpp).
//
// What failed is a status with the system's error or the kind of thing at the path; reason() and
// failureText() put it into words of one language, the sentence and its reason alike.

#include "platform/descriptor.h"
#include "platform/localization.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace tavix {

// What became of one access to a file: reading it, checking it or writing it.
struct FileAccess {
    enum class Status {
        ok,
        // Nothing at the path could be opened (missing, no permission, a loop of links).
        cannotOpen,
        // Something is there, but no regular file: a folder, a pipe, a socket, a device. Reading
        // it could wait for ever (a pipe nobody writes to) or never end (/dev/zero).
        notRegular,
        // A regular file whose bytes the system could not give (an input/output error).
        cannotRead,
        // The system would not write the file: no permission, no space, a read-only disk.
        cannotWrite,
        // A save in place needs a whole copy of the old bytes first, and no folder for it would
        // do: the file's own folder takes none, and what stands at the name of the user's own
        // folders is no folder of the user's alone (another user's, a link, one others may enter,
        // one in a folder where others may move it); `unsoundFolders` says which and why.
        noCopyPlace,
        // A restore found at the copy's name no longer the copy it was given (gone, another file
        // put there, one a save holds now); `copyPath` names it.
        copyReplaced,
        // A restore found at the file's name no longer the file the open judged (another file, a
        // symbolic link where there was none, a file of more names, or one written since): it
        // wrote nothing.
        fileChanged,
        // A save found at the file's name, since the check or the question that judged it, another
        // file or a symbolic link (or, where no file stood, anything at all): it wrote nothing, nor
        // through a link.
        nameChanged,
    };
    // A folder of the user's own for copies that would not do, and why.
    struct UnsoundFolder {
        enum class Fault {
            // The system would not make or open it (`error`).
            cannotMake,
            // A link, or something other than a folder, stands at its name.
            notFolder,
            // Another user's folder (the folder itself, or one above it, whose owner may move
            // what lies in it).
            notOwn,
            // Others may write in it (or, for the folder of the copies itself, enter it).
            openToOthers,
            // A folder above it all may write, without the sticky bit that would keep the user's
            // folder where it is: anyone could take it away between two saves.
            writableByAll,
            // A folder above it that a group others are in may write (`whom` names the group).
            sharedGroup,
            // A folder above it whose access control list lets another write (`whom` names the user
            // or group).
            accessList,
        };
        QString path;
        Fault fault = Fault::cannotMake;
        int error = 0;
        // notOwn of a folder above the user's own: its owner; sharedGroup and accessList: whom.
        QString whom;
        bool operator==(const UnsoundFolder&) const = default;
    };
    // What is at the path when it is no regular file.
    enum class Kind { regular, folder, pipe, device, socket, other };

    Status status = Status::ok;
    Kind kind = Kind::regular;
    // The system's error number of the step that failed; 0 where the system gave none.
    int error = 0;
    // noCopyPlace: each folder of the user's own that was tried, and why it would not do.
    QList<UnsoundFolder> unsoundFolders;
    // copyReplaced: the copy's name.
    QString copyPath;

    bool ok() const { return status == Status::ok; }
    // Why it failed, in the language of `lookup`: for what is no regular file the kind of thing it
    // is, else the system's error in the program's words, or in the system's own words (the C
    // library's, in the system's language) for an error the program has no text of.
    QString reason(TextLookup lookup = TextLookup::interfaceLanguage) const;
    // The key of the sentence that tells this failure, among those of the place that tells it:
    // `notRegular` for what is no regular file, `failed` for any other failure.
    const char* sentence(const char* failed, const char* notRegular) const;
};

// The system's error `error` in the program's words in the language of `lookup`, or in the system's
// own words for an error the program has no text of.
QString errorReason(int error, TextLookup lookup = TextLookup::interfaceLanguage);

// The sentence of `key` in the language of `lookup`, with the file as %1 and, where the sentence has
// a %2, the reason (a path holding "%2" stays as it is).
QString sentenceText(const QString& key, const QString& shownPath, const QString& reason, TextLookup lookup);
// The whole text of a failure: the sentence of `key` with the reason of `cause`, both from the one
// lookup, so that no sentence mixes languages.
QString failureText(const QString& key, const QString& shownPath, const FileAccess& cause, TextLookup lookup);

// What a file on disk is at a moment: which file (device and inode), its size and when its bytes
// last changed. A file replaced, rewritten in place, renamed or deleted no longer has the stamp
// it had.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at the path (a symbolic link followed), or none when nothing is there.
std::optional<FileStamp> fileStamp(const QString& path);

// What became of reading a file that a user, a later start or a request named.
struct FileReading : FileAccess {
    // At most the limit asked for plus one byte, so that the caller sees a file that is too long.
    QByteArray bytes;
    // The file read, as it was when it was opened: its stamp, how many names it had, and whether
    // the name read was a symbolic link.
    FileStamp stamp;
    qint64 links = 0;
    bool throughLink = false;
};

// Reads a file only when it is a regular file. The check is made on the opened descriptor, which
// is opened without waiting, so that no pipe or device can hold the program up, and nothing can be
// swapped in between the check and the read.
FileReading readRegularFile(const QString& path, qsizetype maxBytes);

// Checks, without reading, that the path names a regular file this process may read; on success
// the file's canonical path (links and "." and ".." resolved).
FileReading checkRegularFile(const QString& path, QString* canonicalPath);

// Whether this process may write the file at the path: a regular file it has write permission for
// on a disk that takes writing, or nothing at all (a new file, which only writing can try).
FileAccess checkWritable(const QString& path);

// What became of writing a file.
// A copy of a file's old bytes that a save cut short left, and that this process could not remove
// once it was no one's way back (another user's, in a folder with the sticky bit).
struct CopyLeft {
    QString path;
    // Who made it: that user, or the folder's owner, may remove it.
    uid_t owner = 0;
};

struct FileWriting : FileAccess {
    // The way the bytes went: a temporary renamed over the file, or over the old bytes in place.
    enum class Way { replaced, inPlace };
    Way way = Way::replaced;
    // The file as written.
    FileStamp stamp;
    // The bytes are the file, under its name, but the disk would not say that the name is kept
    // (the folder's sync failed): the save is not ok, yet the old file is gone.
    bool written = false;
    // The copies of earlier saves cut short that stay although the file is saved.
    QList<CopyLeft> copiesLeft;
};

// Writes the whole file as the opening prose says: on success every byte is on disk; on a
// failure the old file is whole (or, for a new file, none is left) and the result says why. The
// one failure after which the file holds the new bytes is the disk's refusal to sync the folder
// after the rename: then the system could not promise that the new name outlives a power cut.
FileWriting writeFileSafely(const QString& path, const QByteArray& bytes);

// The file a save goes to, as a check or a question saw it: where the name led then (a symbolic
// link followed to its file, which the save writes, the link staying), and the file that stood
// there, or none. A save given it writes only that file, compared by device and inode (a restore:
// by its whole stamp); where none stood, it only makes a new file. Anything put at the name since,
// a link above all, is never written nor written through: the save is refused as fileChanged.
struct SaveTarget {
    QString path;
    std::optional<FileStamp> file;
    bool wholeStamp = false;
};
// The file at the path as it is now: a symbolic link followed to its file where `followLink`, else
// the name itself (a link there is no file a save writes).
SaveTarget saveTargetOf(const QString& path, bool followLink = true);
// Writes the file the check or the question judged, as writeFileSafely(path) does.
FileWriting writeFileSafely(const SaveTarget& judged, const QByteArray& bytes);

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

// The steps of a save at which a test stops the process, as a crash or a power cut would, or
// changes the disk under it: the new bytes on disk under the temporary's name, not yet renamed over
// the file; the new bytes written over the old ones in place, the file not yet cut to their length.
// The third: the folder of the user's own that takes the copy of the old bytes opened and
// checked, the copy not yet made in it. The fourth: a folder of the user's own just made, not yet
// opened nor given its mode.
enum class SaveStep { beforeRename, beforeTrim, copyFolderChecked, folderMade };
// Called at each of these steps of every save; none by default.
void setSaveStepHookForTesting(void (*hook)(SaveStep));
// The error with which every sync of a folder fails, as a disk that would not take it; 0 (the
// default) leaves the syncs to the disk.
void setFolderSyncErrorForTesting(int error);

// Writes all the bytes at the offset of an open file; false with errno set when the system takes
// no more.
bool writeWhole(int fd, const QByteArray& bytes, off_t offset = 0);
// The canonical path of a file that may not exist yet: its folder's canonical path and its name.
QString canonicalFilePathOf(const QString& path);

// The name the system knows a user by, else the user's number.
QString userNameOf(uid_t uid);

// Whether two paths name one file: the same file on disk (device and inode) when both exist, which
// a hard link or another symbolic link does not hide; else the same canonical path (a file not yet
// written, in a folder reached by any way).
bool isSameFile(const QString& a, const QString& b);

} // namespace tavix
