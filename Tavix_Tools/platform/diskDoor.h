#pragma once
// The one door for the disk: nothing else in the program creates, writes, renames, chmods or
// removes a file or a folder. A door is a folder opened once and judged, and held open: what the
// program does there it does through calls on that descriptor (openat, renameat, linkat, unlinkat,
// mkdirat), so that whatever another user puts at the folder's name, or at a name in it, after the
// judgement is never followed.
//
//     // A folder of the program's own (made when missing, the user's alone whatever the umask):
//     const DiskDoor folder = DiskDoor::ownPlace(QDir::homePath() + "/.config/Tavix", true);
//     if (!folder.isOpen())
//         ...;  // folder.refusal() names the folder that would not do, and why
//     const FileAccess written = folder.writeWhole("Tavix Tools.conf", bytes);  // 0600, whole or not at all
//     folder.removeOwn("old name");  // only the user's own regular file of one name
//
//     // The folder of a file the user chose (a project, an export): never refused for being
//     // shared, only judged for what it lets others do there.
//     const DiskDoor beside = DiskDoor::userFolder(QFileInfo(path).absolutePath());
//
// How a folder is judged:
// - A place of the program's own (its settings, its copies, its runtime folder and the folders it
//   makes for them) is reached from the root, folder by folder, without following a link. The
//   folders the program makes are the user's own and let no one else write (the place itself: nor
//   enter); every folder above, up to the root, must let no one else move the folder below it (its
//   owner the user or root, and either no one else may write it or it has the sticky bit over a
//   folder of the user's or root's): a folder only the user may write is no shelter where the one
//   above it lets another rename it. One that lets another do so is refused, saying why: another's
//   folder, one all may write, one a group others are in may write (naming the group), one whose
//   access list names another (naming them).
// - The folder of a file the user chose is taken where its path leads now (the links of the path
//   followed once, then reached without following any), and only told what it lets others do: a
//   team folder is no fault, but a new name there is made without following a link, and an
//   existing file is written only while it is the file that was judged.

#include "platform/descriptor.h"
#include "platform/fileAccess.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

namespace tavix {

// Which file a name held when it was judged: the same file on disk is the same device and inode.
struct DiskFile {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const DiskFile&) const = default;
    static DiskFile of(const struct stat& status) { return {status.st_dev, status.st_ino}; }
};

class DiskDoor {
public:
    // A closed door: opens nothing.
    DiskDoor() = default;

    // A place of the program's own at `path`: made first when `make` (every missing folder without
    // group or other write, the place itself 0700), judged as the opening prose says.
    static DiskDoor ownPlace(const QString& path, bool make);
    // The same for a place `made` below `holder`, folder by folder: the folders of `made` are the
    // program's (the user's own, no one else writes in them; the last, the place, no one else
    // enters), `holder` and the folders above it are judged for who may move them.
    static DiskDoor ownPlace(const QByteArray& holder, const QByteArrayList& made, bool make);
    // ownPlace(path, true) for a place the program made open to others' reading before it made its
    // places closed (the settings folder, 0755 or 0775 by the umask): where the folders above hold
    // it fast and it is the user's own, it is closed (0700, through its own descriptor) and taken,
    // never refused for a mode the program gave it.
    static DiskDoor ownPlaceClosingOld(const QString& path);
    // The folder of a file the user chose, as its path leads now; refused only where it cannot be
    // opened (error()).
    static DiskDoor userFolder(const QString& path);
    static DiskDoor userFolder(const QByteArray& path);
    // A folder judged before and held open since (the folder of a copy found): acts through it as
    // through the door that judged it.
    static DiskDoor heldSince(std::shared_ptr<const Descriptor> held, const QByteArray& path);

    bool isOpen() const { return held_ != nullptr; }
    // Why a place of the program's own would not do: the folder, and its fault.
    const std::optional<FileAccess::UnsoundFolder>& refusal() const { return refusal_; }
    // The system's error where the door did not open; ENOENT for a place not there and not made.
    int error() const { return error_; }
    // The folder as it was reached (a physical path: no link in it).
    const QByteArray& path() const { return path_; }
    int fd() const { return held_->fd(); }
    const std::shared_ptr<const Descriptor>& held() const { return held_; }
    // Whether others may replace or remove in it what is not theirs: a folder others may write,
    // without the sticky bit.
    bool othersMayReplace() const { return othersMayReplace_; }
    // Whether others may write in it at all (put a new name there).
    bool othersMayWrite() const { return othersMayWrite_; }

    // A new file at `name`, made here and now (never a link followed, never what stands there),
    // opened for reading and writing; -1 with errno set (EEXIST: something stands at the name).
    int createNew(const QByteArray& name, mode_t mode) const;
    // A new file of a free name `<stem><eight hex digits>.tmp~`, opened for writing and locked
    // (flock), so that no clean-up takes it for what a save cut short left; -1 with errno set. The
    // digits are random where the user may list the folder; where he may not, they count from 0
    // (up to unlistedTemporaries), so that a clean-up finds what a save cut short left there.
    int createTemporary(const QByteArray& stem, mode_t mode, QByteArray& createdName) const;
    static constexpr int unlistedTemporaries = 100;
    static QByteArray temporaryName(const QByteArray& stem, quint32 number);
    // The file at `name` opened for writing, without following a link, only while it is `judged`;
    // -1 with errno set (ESTALE: another file or a link stands there now).
    int openJudged(const QByteArray& name, const DiskFile& judged) const;

    // Renames `from` to `to` in this folder. Where `judged` is given, only over that file (what
    // else stands at `to`, a link among them, stays and ESTALE is given); where none, only while
    // nothing stands at `to` (EEXIST). False with errno set.
    bool rename(const QByteArray& from, const QByteArray& to, const std::optional<DiskFile>& judged) const;
    // Puts the file made here as `from` at `to`, replacing only the user's own regular file of one
    // name there: anything else at `to` (another user's file, a link, a file of two names, a pipe)
    // stays, and EEXIST is given.
    bool putInPlace(const QByteArray& from, const QByteArray& to) const;
    // Gives the file at `from` here the further name `to` here, which must be free (EEXIST); false
    // with errno set (EPERM or EOPNOTSUPP where the disk keeps one name a file).
    bool linkNew(const QByteArray& from, const QByteArray& to) const;

    // Removes `name` when it holds the user's own regular file of one name, seen without following
    // a link; whether it is gone (nothing there counts as gone).
    bool removeOwn(const QByteArray& name) const;
    // Removes `name` while it still names the file open as `fd` (one this process made here, or
    // judged and holds); whether that file no longer stands there.
    bool removeOpened(const QByteArray& name, int fd) const;
    // Removes `name` while it still names `made`, a file this process made here and knows by its
    // device and inode alone (its descriptor may be gone: an exit handler); whether it is gone.
    bool removeMade(const QByteArray& name, const DiskFile& made) const;

    // The folder `name` here made when missing (0700, its mode given through its own descriptor)
    // and opened as a place of the program's own: the user's, no one else may write in it (where
    // `closed`, nor enter).
    DiskDoor makeFolder(const QByteArray& name, bool make, bool closed) const;

    // Writes the whole file `name` here: a temporary of mode `mode` whatever the umask, every byte
    // on disk, renamed over the name (never written through what stands there), the folder synced.
    // On a failure the old file stays whole.
    FileAccess writeWhole(const QByteArray& name, const QByteArray& bytes, mode_t mode = 0600) const;

    // Puts the folder's names on disk; false with errno set when the disk could not take them.
    bool sync() const;

    // The file `name` here opened for a lock (flock) that every copy of the program honours: made
    // (0600) where missing, taken only where it is the user's own regular file of one name, never
    // through a link. -1 with errno set (EEXIST: something else stands at the name).
    int openLockFile(const QByteArray& name) const;
    // A socket bound at `name` here and listening, for this user alone: a socket of the user's own
    // left at the name by a copy that ended without removing it is replaced, anything else stays
    // and EEXIST is given. -1 with errno set. It is bound through the held folder, so the name it
    // reports (getsockname) leads through this door's descriptor: keep the door while it listens.
    int listenSocket(const QByteArray& name, int backlog) const;

    // What a save changes of a file it holds open (the temporary it made, the file it judged): its
    // mode, its owner and group (-1 keeps one), its length, an extended attribute set or removed.
    // False with errno set.
    static bool setMode(int fd, mode_t mode);
    static bool setOwner(int fd, uid_t owner, gid_t group);
    static bool cutTo(int fd, off_t length);
    static bool setAttribute(int fd, const QByteArray& name, const QByteArray& value);
    static bool removeAttribute(int fd, const QByteArray& name);

private:
    std::shared_ptr<const Descriptor> held_;
    QByteArray path_;
    std::optional<FileAccess::UnsoundFolder> refusal_;
    int error_ = 0;
    bool othersMayReplace_ = false;
    bool othersMayWrite_ = false;
};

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

// Puts the names of the folder open as `folder` on disk; false with errno set when the disk could
// not take them.
bool syncFolder(int folder);
// Calls the test's hook at the step of a save (setSaveStepHookForTesting).
void reachStep(SaveStep step);

} // namespace tavix
