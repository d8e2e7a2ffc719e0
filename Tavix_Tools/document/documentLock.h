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
//   the user's consent. Its time is another clock's: it is measured against the folder's own
//   clock, and a time ahead of that by more than staleAfter counts as old, so that no clock set
//   wrong keeps a file for ever;
// - a dead lock that this user may not remove (another user's, in a folder with the sticky bit) is
//   still a lock: it names who left it, and the file is not written until it is gone;
// - what stands at the lock's name and is no lock (a symbolic link, a folder, a pipe, a file this
//   user may not read, a file of another user or of two names that names no holder) blocks the
//   lock, and stays: the caller is told what it is and whose;
// - where no lock can be made (a read-only folder, a name the folder cannot hold, a file system
//   that refuses), the caller is told why and may go on without one.
//
// No lock is lost to a race. A new lock is made and put under flock() under a private name, and
// only then linked to its name: nobody ever finds one that is not held. A dead lock is removed
// under its own flock(), after checking that the name still leads to the very file judged, so that
// no remover removes a lock made after its judgement. A taking cut short before the link (the
// copy killed) leaves its private file; the next lock taken in the folder removes those that it
// judges dead as it judges a lock at its name, another host's never.
//
// Every lock a process holds goes when the process ends by returning from main() or by exit() (a
// lost display ends the program so), and releaseEvery() lets them go at once (a signal that ends
// the program).
// The lock is never part of the project; its name never ends with the project suffix.

#include "platform/localization.h"

#include <QDateTime>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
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
            // What stands at the lock's name is no lock (`stray` says what); no lock can be made
            // until it is gone.
            blocked,
        };
        // What stands at the lock's name when it blocks the lock.
        enum class Stray { none, symbolicLink, folder, pipe, socket, device, unreadable, othersFile };
        Result result = Result::unavailable;
        // The holder when held elsewhere; none when its file names nobody (being written).
        std::optional<LockHolder> holder;
        // Held elsewhere by another host that has not renewed it for longer than staleAfter: it
        // may be taken over, with the user's consent.
        bool stale = false;
        // Held by a process of this host that has ended, whose lock this user may not remove.
        bool left = false;
        Stray stray = Stray::none;
        // The lock file's path (for a lock held elsewhere, left or blocked).
        QString lockPath;
        // Why no lock can be made, why a lock left cannot be removed, or why a file at the lock's
        // name cannot be read: the system's error, 0 where there is none. Kept as the number and
        // put into words when it is shown, in the language of the sentence that quotes it.
        int error = 0;
        // othersFile: a file that names no holder and is not this user's own file of one name (a
        // file of another user, a second name of one): its owner. It is never removed.
        QString owner;
        // The error in the program's words in the language of `lookup`; empty where there is none.
        QString reason(TextLookup lookup = TextLookup::interfaceLanguage) const;
    };

    // The steps of a taking at which another taker may come between; tests stand there.
    enum class Step {
        // A new lock is made and held under its private name, not yet linked to its name.
        made,
        // A lock found has been judged dead, and is about to be removed.
        judgedDead,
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
    // Whether the lock file at its name is still the one this object made: nobody has taken it
    // over or removed it since.
    bool isStillHeld() const;
    // The lock file held, or empty.
    const QString& lockPath() const { return lockPath_; }

    // The lock file of a document: beside the file itself (symbolic links followed), so that every
    // name of the document leads to one lock.
    static QString lockPathFor(const QString& documentPath);
    // The holder a lock file names, or none when it names nobody readable.
    static std::optional<LockHolder> holderOf(const QString& lockPath);

    // Releases every lock this process holds. Safe from an exit handler.
    static void releaseEvery();
    // Called at each step of a taking (for tests; none by default).
    static void setStepHook(std::function<void(Step, const QString& file)> hook);

private:
    void renew();
    // Makes a new lock at `name`, held and written before it appears there. 0 when made; else the
    // system's error (EEXIST: something stands at the name).
    int make(const QByteArray& name, QDateTime& folderNow);
    int makeInPlace(const QByteArray& name, QDateTime& folderNow);

    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    QString lockPath_;
    QTimer renewal_;
};

} // namespace tavix
