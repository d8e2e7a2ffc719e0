#pragma once
// One file, one writer. A window that writes a project file holds a lock beside it: a small text
// file ".<name>.lock" in the same folder, made with O_CREAT|O_EXCL, readable by everyone who may
// read the folder, naming the user, the host, the process and the moment it was taken. Every copy
// of the program honours it, whichever user runs it and on whichever machine the folder is seen,
// as far as the file system carries files between them; the one-process socket cannot answer for
// a copy that is stopped, busy, of another user or on another machine.
//
// A lock is judged before it is honoured:
// - on this host, the lock of a process that has gone (killed, crashed, a power cut) is taken over
//   without a word. The holder keeps the lock file open under flock(), so a process that merely
//   reuses the number of a dead holder does not hold it;
// - a lock of another host is honoured while its holder renews it (every refreshInterval, by the
//   file's time). One left unrenewed for longer than staleAfter is likely left by a machine that
//   went down, but a machine asleep or cut off renews nothing either: it is taken over only with
//   the user's consent;
// - where no lock can be made (a read-only folder, a name the folder cannot hold, a file system
//   that refuses), the caller is told why and may go on without one.
// The lock is never part of the project; its name never ends with the project suffix.

#include <QDateTime>
#include <QString>
#include <QTimer>
#include <chrono>
#include <optional>
#include <sys/types.h>

namespace tavix {

// Who holds a lock, as its file says.
struct LockHolder {
    QString user;
    QString host;
    qint64 processId = 0;
    // When it was taken.
    QDateTime since;
    // When the holder last renewed it (the lock file's time).
    QDateTime renewed;
};

class DocumentLock {
public:
    static constexpr std::chrono::minutes refreshInterval{5};
    static constexpr std::chrono::hours staleAfter{1};
    // A lock file without a readable holder is taken for one being written for this long.
    static constexpr std::chrono::seconds writingGrace{10};

    struct Attempt {
        enum class Result {
            taken,
            // Another live process holds it (or one of another host that may still live).
            heldElsewhere,
            // No lock can be made here; `reason` says why, in the system's words.
            unavailable,
        };
        Result result = Result::unavailable;
        // The holder when held elsewhere; none when its file names nobody (being written).
        std::optional<LockHolder> holder;
        // Held elsewhere by another host that has not renewed it for longer than staleAfter: it
        // may be taken over, with the user's consent.
        bool stale = false;
        QString reason;
    };

    DocumentLock();
    // Releases the lock.
    ~DocumentLock();
    DocumentLock(const DocumentLock&) = delete;
    DocumentLock& operator=(const DocumentLock&) = delete;

    // Takes the lock of the document at `documentPath` (a file that exists, or one about to be
    // written in an existing folder); `overStaleHolder` takes over a stale lock of another host
    // (the user agreed). Any lock this object held before is released first.
    Attempt take(const QString& documentPath, bool overStaleHolder = false);
    // Removes the lock file, unless someone has taken it over meanwhile; nothing when none is held.
    void release();
    bool isHeld() const { return fd_ >= 0; }
    // The lock file held, or empty.
    const QString& lockPath() const { return lockPath_; }

    // The lock file of a document: beside the file itself (symbolic links followed), so that every
    // name of the document leads to one lock.
    static QString lockPathFor(const QString& documentPath);
    // The holder a lock file names, or none when it names nobody readable.
    static std::optional<LockHolder> holderOf(const QString& lockPath);

private:
    void renew();

    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    QString lockPath_;
    QTimer renewal_;
};

} // namespace tavix
