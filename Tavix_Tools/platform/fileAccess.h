#pragma once
// A file's way in and out of the program, and how a failure on the way is told.
//
// Reading takes only regular files, checked on the opened descriptor, so that no pipe or device
// can hold the program up and nothing can be swapped in between the check and the read.
//
// Writing is as careful as the best editors are: the file is never left cut short, and a save
// keeps what makes the file the user's. Where it can, it writes a temporary beside the file and
// renames it over the file once every byte is on disk, after giving the temporary the file's
// mode, owner and group. Where that would lose something (the file has other names, its folder
// takes no new file, or the owner or group cannot be given to the temporary) it writes in place:
// a whole copy of the old bytes first, then the new bytes over the old, and the copy back on a
// failure. A symbolic link stays a link: the file it leads to is written.
//
// What failed is a status with the system's error or the kind of thing at the path; reason() and
// failureText() put it into words of one language, the sentence and its reason alike.

#include "platform/localization.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/types.h>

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
    };
    // What is at the path when it is no regular file.
    enum class Kind { regular, folder, pipe, device, socket, other };

    Status status = Status::ok;
    Kind kind = Kind::regular;
    // The system's error number of the step that failed; 0 where the system gave none.
    int error = 0;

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
    // The file read, as it was when it was opened.
    FileStamp stamp;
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
struct FileWriting : FileAccess {
    // The way the bytes went: a temporary renamed over the file, or over the old bytes in place.
    enum class Way { replaced, inPlace };
    Way way = Way::replaced;
    // The file as written.
    FileStamp stamp;
};

// Writes the whole file as the opening prose says: on success every byte is on disk; on a
// failure the old file is whole (or, for a new file, none is left) and the result says why.
FileWriting writeFileSafely(const QString& path, const QByteArray& bytes);

// Whether two paths name one file: the same file on disk (device and inode) when both exist, which
// a hard link or another symbolic link does not hide; else the same canonical path (a file not yet
// written, in a folder reached by any way).
bool isSameFile(const QString& a, const QString& b);

} // namespace tavix

namespace tavix {

// Writes all the bytes at the offset of an open file; false with errno set when the system takes
// no more.
bool writeWhole(int fd, const QByteArray& bytes, off_t offset = 0);
// The canonical path of a file that may not exist yet: its folder's canonical path and its name.
QString canonicalFilePathOf(const QString& path);

} // namespace tavix
