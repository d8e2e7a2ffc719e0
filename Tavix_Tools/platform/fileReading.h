#pragma once
// Reading the files that users, later starts and requests name: only regular files, checked on the
// opened descriptor.

#include <QByteArray>
#include <QString>

namespace tavix {

// What became of reading a file that a user, a later start or a request named.
struct FileReading {
    enum class Status {
        ok,
        // Nothing at the path could be opened (missing, no permission, a loop of links).
        cannotOpen,
        // Something is there, but no regular file: a folder, a pipe, a socket, a device. Reading
        // it could wait for ever (a pipe nobody writes to) or never end (/dev/zero).
        notRegular,
        // A regular file whose bytes the system could not give (an input/output error).
        cannotRead,
    };
    // What is at the path when it is no regular file.
    enum class Kind { regular, folder, pipe, device, socket, other };
    Status status = Status::cannotOpen;
    Kind kind = Kind::other;
    // At most the limit asked for plus one byte, so that the caller sees a file that is too long.
    QByteArray bytes;
    // Why not: the system's reason (as the C library words it), or for what is no regular file
    // the kind of thing it is, in the interface language.
    QString reason;
    bool ok() const { return status == Status::ok; }
};

// Reads a file only when it is a regular file. The check is made on the opened descriptor, which
// is opened without waiting, so that no pipe or device can hold the program up, and nothing can be
// swapped in between the check and the read.
FileReading readRegularFile(const QString& path, qsizetype maxBytes);

// Checks, without reading, that the path names a regular file this process may read; on success
// the file's canonical path (links and "." and ".." resolved).
FileReading checkRegularFile(const QString& path, QString* canonicalPath);

// Whether two paths name one file: the same file on disk (device and inode) when both exist, which
// a hard link or another symbolic link does not hide; else the same canonical path (a file not yet
// written, in a folder reached by any way).
bool isSameFile(const QString& a, const QString& b);

} // namespace tavix
