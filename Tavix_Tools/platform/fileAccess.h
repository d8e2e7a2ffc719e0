#pragma once
// A file's way in and out of the program, and how a failure on the way is told.
//
// Reading takes only regular files, checked on the opened descriptor, so that no pipe or device
// can hold the program up and nothing can be swapped in between the check and the read.
//
// The code stands in rooms, each on those below it: this header's words of a failed access and
// reading, and the results of every access (fileAccess.cpp, accessResults.h); who may write a file
// (writeRights.h); the one door for the disk, which alone creates, writes, renames, chmods and
// removes (diskDoor.h); the places of a save (savePlace.h); careful writing, whose header says what
// a save promises (carefulWriting.h); and the copy of a save cut short, found, judged, restored
// and cleaned up (interruptedSave.h).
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
