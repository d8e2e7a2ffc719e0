#pragma once
// The file of a document, with one owner below the windows: its path, the stamp of the file as the
// document last read or wrote it, whether the document may write it and why not, its lock
// (document/documentAccess.h), and the copy of the old bytes that a save of it cut short left, with
// the rule of when that copy is the way back. Open, Save and Save As are each one call here; the
// questions they put to the user are passed in, and the window only asks and shows.
//
// A copy of a save cut short is offered back only when one who may write the file could have made
// it (findInterruptedSave), only when at least one case of its own opens from it (a copy whose every
// case would be left out, one new case put in their place, is no way back), and only while the file
// itself does not read: what a save cut short while writing in place leaves. A file that reads whole needs no way
// back, so a copy that stays (one this user may not remove) is never offered over later work. A
// document that cannot read its file names such a copy and who may restore it.

#include "document/documentAccess.h"
#include "platform/archiveLimits.h"
#include "platform/fileAccess.h"
#include "platform/interruptedSave.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace tavix {

class DocumentFile : public QObject {
    Q_OBJECT
public:
    struct Outcome {
        enum class State {
            // Read, written or restored as asked.
            done,
            // The file holds the document's project, but the disk would not confirm it (the
            // folder's sync failed): errorKey says so.
            unconfirmed,
            // The user chose to do nothing, or was told already: nothing more to tell.
            cancelled,
            // Nothing was done: errorKey says why.
            refused,
            // The user asked to save under another name instead.
            saveAsInstead,
        };
        State state = State::refused;
        bool ok() const { return state == State::done; }
        // The file holds the document's project now (also where the disk would not confirm it).
        bool written() const { return state == State::done || state == State::unconfirmed; }
        // The key of the whole message for the user, with the file as %1 and the reason as %2 (where
        // a restore could not take its copy, the copy as %2, which says the reason itself); empty
        // where there is nothing to tell.
        QString errorKey;
        // The reason where no access to a file failed (why the document is read-only).
        AccessReason reason;
        // The access to the file that failed, whose reason the message gives in the language of
        // its sentence.
        FileAccess cause;
        // Copies of earlier saves cut short that stay beside the saved file: to be told once.
        QList<CopyLeft> copiesLeft;
        // A copy of a save cut short that lies beside a file that could not be read, and the file's
        // owner, named in the message with who may restore it.
        std::optional<InterruptedSave> copyBeside;
        uid_t fileOwner = 0;
        // The copy that a restore could not take (gone, or another file at its name since).
        QString copyNotTaken;
        // Why the reader would not take back what a save was to write: the limit it would pass
        // (none where it would refuse the bytes for another reason), named as the message's %2.
        std::optional<ArchiveLimits::Limit> beyondReader;
    };

    // The whole message of a failed outcome for the user, naming the file as `shownPath`, in the
    // system's language, its reason as well.
    static QString message(const Outcome& outcome, const QString& shownPath);

    // The copy of the old bytes that a save cut short left, as it is offered back: the copy, and
    // how many repairs its reading made, told as the copy's before anything is restored.
    struct WayBack {
        InterruptedSave copy;
        qsizetype repairs = 0;
    };
    // What to do with it: put it back into the file, or open nothing.
    enum class InterruptedSaveChoice { restore, cancel };
    using AskInterruptedSave = std::function<InterruptedSaveChoice(const QString& path, const WayBack& copy)>;
    // What a Reader made of a file's bytes: the document filled from them, the key of the message
    // where they hold no project, or a reading the user cancelled; in the last two the document is
    // as it was.
    struct ReadAnswer {
        ReadAnswer(std::optional<QString> errorKey = std::nullopt)
            : errorKey(std::move(errorKey))
        {
        }
        static ReadAnswer cancelledByUser()
        {
            ReadAnswer answer;
            answer.cancelled = true;
            return answer;
        }
        std::optional<QString> errorKey;
        bool cancelled = false;
        bool read() const { return !errorKey && !cancelled; }
    };
    // Fills the document from a file's bytes.
    using Reader = std::function<ReadAnswer(const QByteArray& bytes)>;
    // The copy of a save cut short at the file, when it is the file's way back by the rule above:
    // found once, and read once aside (never into a document, its repair lines on no console); at
    // least one case of its own must open from it.
    static std::optional<WayBack> wayBack(const QString& path);

    // The questions of the window's Save.
    struct SaveQuestions {
        enum class ChangedChoice { overwrite, saveAs, cancel };
        // The file changed on disk (or is `gone`) since the document read or wrote it.
        std::function<ChangedChoice(const QString& path, bool gone)> askChangedOnDisk;
        // The file was repaired as it was read: write the repaired project over it, save it under
        // another name, or not. Asked until the file is written.
        std::function<ChangedChoice(const QString& path)> askRepaired;
    };
    // The questions of the window's Save As.
    struct SaveAsQuestions {
        // Whether to write over a file that exists (unset: yes).
        std::function<bool(const QString& path)> askReplace;
        // Tells the user that another holds the file (or what stands at its lock's name).
        std::function<void(const QString& path, const DocumentLock::Attempt& found)> tellHeld;
        // The path is the file the document was read from, repaired as it was read: the question
        // of Save (SaveQuestions::askRepaired), since this too would write the repaired project
        // over it.
        std::function<SaveQuestions::ChangedChoice(const QString& path)> askRepaired;
    };

    explicit DocumentFile(QObject* parent = nullptr);
    ~DocumentFile() override;

    const std::optional<QString>& path() const { return path_; }
    bool isReadOnly() const { return readOnly_; }
    const AccessReason& readOnlyReason() const { return readOnlyReason_; }
    // For a writable document whose file could not be locked, why; empty otherwise.
    const AccessReason& lockNote() const { return lockNote_; }
    void setReadOnly(bool readOnly, const AccessReason& reason = {});
    // The document of a window claims its file: its lock with its write permission, asked again at
    // every save. One that does not (a test, a figure) reads and writes with no lock.
    void setClaims(bool claims) { claims_ = claims; }
    // The file was repaired as it was read: its first save asks before it writes over it.
    void setRepaired(bool repaired) { repaired_ = repaired; }
    bool isRepaired() const { return repaired_; }

    enum class DiskState { unchanged, changed, gone };
    DiskState diskState() const;

    // Reads the file through `read` and binds it; a file this process may not write is read-only. A
    // reading the user cancelled binds nothing and tells nothing (cancelled).
    Outcome open(const QString& path, const Reader& read);
    // Opens the file as a window does: claims it first, asking `askHeld` while another holds it. A
    // file that does not read as a project, beside which a copy of a save cut short lies that the
    // rule above offers, is asked about (`askInterrupted`; unset: the read error names the copy);
    // the copy is read before anything is replaced. A reading the user cancelled lets the lock go,
    // offers no copy and tells nothing (cancelled).
    Outcome openToEdit(const QString& path, const DocumentAccess::AskHeld& askHeld,
                       const AskInterruptedSave& askInterrupted, const Reader& read);
    // Asks again whether the bound file may be written now.
    void recheckAccess();
    // Whether saveAs(path) may write: refused at once for a file this process may not write, for
    // what is no regular file, and for the document's own file while it is read-only.
    Outcome mayWrite(const QString& path) const;
    // Writes `contents` to the bound file, without a question.
    Outcome save(const std::function<QByteArray()>& contents);
    // The window's Save: whether the file may be written asked again, a read-only document or one
    // without a file sent to Save As, a file changed on disk or repaired at reading asked about.
    Outcome save(const std::function<QByteArray()>& contents, const SaveQuestions& questions);
    // Writes to the path and binds the document to it, under that file's lock; a file another holds
    // is told through `tellHeld` and refused, one that exists is asked about through `askReplace`,
    // the file read repaired through `askRepaired`. A new name bound leaves no copy of an earlier
    // save cut short of this user at its copy's place: that copy was another file's.
    Outcome saveAs(const QString& path, const std::function<QByteArray()>& contents,
                   const SaveAsQuestions& questions = {});
    // Lets the file go (the window closes).
    void release();

signals:
    void pathChanged();
    void readOnlyChanged();

private:
    // The failure to read the file, naming the copy of a save cut short that lies beside it when one
    // who may write the file made it and it reads as a project.
    Outcome readFailure(Outcome outcome, const QString& path, const std::optional<WayBack>& copy) const;
    // Puts the copy back into the file the open judged (`judged`) and reads it into the document.
    Outcome restore(const QString& path, const WayBack& copy, const FileReading& judged, const AccessReason& lockNote,
                    const Reader& read);
    // Binds the document to the file as read or written.
    void bind(const QString& path, const FileStamp& stamp);
    Outcome write(const QString& path, const std::function<QByteArray()>& contents, bool other,
                  const SaveTarget& judged);
    // The file a save of the path goes to, as it is now: for the document's own file reached as it
    // was bound (a link followed only where the name was one), for another the link followed.
    SaveTarget judgeNow(const QString& path) const;

    std::optional<QString> path_;
    std::optional<FileStamp> stamp_;
    // The file the document's saves write, as it was bound: where the name led then, and whether the
    // name was a symbolic link. A link put at the name since is never followed.
    QString target_;
    bool throughLink_ = false;
    bool readOnly_ = false;
    AccessReason readOnlyReason_;
    bool claims_ = false;
    bool repaired_ = false;
    DocumentAccess access_;
    AccessReason lockNote_;
    // Copies that stay, told once: a later save does not tell them again.
    QStringList toldCopies_;
};

} // namespace tavix
