#pragma once
// Whether this process may write the file of a document now: the file's lock and its write
// permission, held together by the document that reads and writes the file, and asked again at
// every save, never kept from the open. A file this process may not write takes no lock, so that
// a reader never keeps out the one who may write it; a document opened read-only because another
// holds the file becomes its writer at a save once the holder has gone. The window only puts the
// questions to the user.

#include "document/documentLock.h"
#include "platform/fileAccess.h"
#include "platform/localization.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace tavix {

// Why a file may not be written, or why it has no lock: what the system or the lock said, put into
// words only where it is shown, in the language of the sentence that quotes it.
struct AccessReason {
    // The system's refusal to write the file; ok where the lock is the reason.
    FileAccess cause;
    // What stands at the lock's name, or why no lock could be made.
    std::optional<DocumentLock::Attempt> lock;

    bool isEmpty() const { return cause.ok() && !lock; }
    QString text(TextLookup lookup) const;
};

class DocumentAccess {
public:
    // What the user answers about a file whose lock stands in the way: open it read-only, take
    // over a stale lock of another host, or open nothing.
    enum class Choice { openReadOnly, takeOver, cancel };
    using AskHeld = std::function<Choice(const QString& path, const DocumentLock::Attempt& found)>;

    struct State {
        bool writable = true;
        // Why the file is read-only; for a writable file without a lock, why none could be made.
        AccessReason reason;
    };

    DocumentAccess();
    ~DocumentAccess();
    DocumentAccess(const DocumentAccess&) = delete;
    DocumentAccess& operator=(const DocumentAccess&) = delete;

    // Claims the file at its opening: no lock for a file this process may not write; else its
    // lock, asking `ask` while something stands in the way. None when the user opens nothing.
    std::optional<State> claim(const QString& path, const AskHeld& ask);
    // Asks both again, without a question (at a save of the document's own file): the file may be
    // written, and the lock is still this document's, or is free to take now.
    State recheck(const QString& path);
    // Takes the lock of another file that the document is about to be saved to; the document's
    // own lock stays until adoptOther().
    const DocumentLock::Attempt& claimOther(const QString& path);
    // Whether claimOther() took a lock or found none can be made, i.e. the other file may be written.
    bool otherClaimed() const;
    // The document moved to the other file: its lock becomes the document's. Gives the state.
    State adoptOther();
    void dropOther();
    // Lets the file go (the window closes).
    void release();
    bool isLocked() const;

    // Why a file is read-only because of what stands at its lock's name, in a few words, in the
    // language of the message it stands in; the lock's path and fields set apart as a box quotes
    // them (consoleText() gives the console's words).
    static QString lockReason(const DocumentLock::Attempt& found, TextLookup lookup);

private:
    static State stateOf(const DocumentLock::Attempt& attempt);

    std::unique_ptr<DocumentLock> lock_;
    std::unique_ptr<DocumentLock> other_;
    DocumentLock::Attempt otherAttempt_;
};

} // namespace tavix
