/*
 * Holds the document's own lock and, while a save goes to another path, a second lock, and turns
 * each lock attempt into a writable flag with the reason behind it. claim() runs at opening and
 * keeps asking the caller's question while a lock stands in the way. recheck() runs at each save
 * of the same file. claimOther(), followed by adoptOther() or dropOther(), carries a save to
 * another file. stateOf() decides writability from the attempt's result alone, and reasons become
 * words only when asked for, in the language of the lookup.
 */
#include "document/documentAccess.h"

#include "platform/console.h"
#include "platform/fileAccess.h"
#include "platform/localization.h"
#include "platform/carefulWriting.h"

#include <QFileInfo>

namespace tavix {

namespace {

// Unreadable and none share the text of an unreadable lock, which is also what any value the
// switch does not return for ends with.
const char* strayKey(DocumentLock::Attempt::Stray stray)
{
    using Stray = DocumentLock::Attempt::Stray;
    switch (stray) {
    case Stray::symbolicLink: return textKey("document.lock.stray.link");
    case Stray::folder: return textKey("file.kind.folder");
    case Stray::pipe: return textKey("file.kind.pipe");
    case Stray::socket: return textKey("file.kind.socket");
    case Stray::device: return textKey("file.kind.device");
    case Stray::othersFile: return textKey("document.lock.stray.othersFile");
    case Stray::unreadable:
    case Stray::none: break;
    }
    return textKey("document.lock.stray.unreadable");
}

} // namespace

DocumentAccess::DocumentAccess()
    : lock_(std::make_unique<DocumentLock>())
{
}

DocumentAccess::~DocumentAccess() = default;

QString DocumentAccess::lockReason(const DocumentLock::Attempt& found, TextLookup lookup)
{
    const auto text = [lookup](const char* key) { return lookUp(lookup, QString::fromUtf8(key)); };
    using Result = DocumentLock::Attempt::Result;
    if (found.result == Result::blocked) {
        QString what = text(strayKey(found.stray));
        // Only the text for another user's file takes the owner, as its %1.
        if (found.stray == DocumentLock::Attempt::Stray::othersFile)
            what = what.arg(isolatedText(found.owner));
        // A system error number, when present, adds the attempt's own reason in brackets.
        if (found.error != 0)
            what += QStringLiteral(" (%1)").arg(found.reason(lookup));
        return text(textKey("document.lock.blockedReason")).arg(isolatedText(found.lockPath), what);
    }
    const auto& holder = found.holder;
    // A lock that was left behind names its holder's user and host, each empty when the holder is
    // unknown, and then the attempt's reason.
    if (found.left)
        return text(textKey("document.lock.leftReason"))
            .arg(isolatedText(holder ? holder->user : QString()), isolatedText(holder ? holder->host : QString()),
                 found.reason(lookup));
    if (!holder)
        return text(textKey("document.lock.heldUnknownReason"));
    return text(textKey("document.lock.heldReason"))
        .arg(isolatedText(holder->user), isolatedText(holder->host), QString::number(holder->processId));
}

DocumentAccess::State DocumentAccess::stateOf(const DocumentLock::Attempt& attempt)
{
    using Result = DocumentLock::Attempt::Result;
    switch (attempt.result) {
    // A lock that was taken is writable with no reason. An unavailable lock is writable but keeps
    // the attempt as the reason none was made. A lock held elsewhere or blocked makes the file
    // read-only.
    case Result::taken: return {true, {}};
    case Result::unavailable: return {true, {{}, attempt}};
    case Result::heldElsewhere:
    case Result::blocked: break;
    }
    return {false, {{}, attempt}};
}

QString AccessReason::text(TextLookup lookup) const
{
    // A system refusal to write comes before anything the lock says.
    if (!cause.ok())
        return cause.reason(lookup);
    if (!lock)
        return {};
    // An unavailable lock is put in the attempt's own words, not the lockReason() sentences.
    if (lock->result == DocumentLock::Attempt::Result::unavailable)
        return lock->reason(lookup);
    return DocumentAccess::lockReason(*lock, lookup);
}

std::optional<DocumentAccess::State> DocumentAccess::claim(const QString& path, const AskHeld& ask)
{
    // Any lock from an earlier open is let go before the new path is judged.
    lock_->release();
    // A reader takes no lock: the lock would keep out the one who may write the file.
    if (const FileAccess writable = checkWritable(path); !writable.ok())
        return State{false, {writable, {}}};
    DocumentLock::Attempt attempt = lock_->take(path);
    using Result = DocumentLock::Attempt::Result;
    // Only a lock held elsewhere or blocked asks the question; a take-over that is still in the
    // way asks again.
    while (attempt.result == Result::heldElsewhere || attempt.result == Result::blocked) {
        // With no question to ask, the answer is cancel, so nothing opens.
        switch (ask ? ask(path, attempt) : Choice::cancel) {
        case Choice::openReadOnly: return stateOf(attempt);
        case Choice::takeOver:
            // Only a stale lock may be taken over; a live holder keeps its file.
            if (!attempt.stale)
                return std::nullopt;
            // The retry passes true to take(), and the loop judges its result again.
            attempt = lock_->take(path, true);
            break;
        case Choice::cancel: return std::nullopt;
        }
    }
    return stateOf(attempt);
}

DocumentAccess::State DocumentAccess::recheck(const QString& path)
{
    if (const FileAccess writable = checkWritable(path); !writable.ok()) {
        // A file that can no longer be written keeps no lock, as at claim().
        lock_->release();
        return {false, {writable, {}}};
    }
    // Still this document's lock: nobody took it over (with the consent of a user elsewhere) or
    // removed it.
    if (lock_->isStillHeld())
        return {true, {}};
    // The lock was lost, or was never held because the file opened read-only; taking it now makes
    // the document the writer once the holder has gone.
    return stateOf(lock_->take(path));
}

const DocumentLock::Attempt& DocumentAccess::claimOther(const QString& path)
{
    // Each call starts from a fresh lock and replaces any earlier other lock.
    other_ = std::make_unique<DocumentLock>();
    otherAttempt_ = other_->take(path);
    return otherAttempt_;
}

bool DocumentAccess::otherClaimed() const
{
    // Writable means the take succeeded or found that no lock can be made, as stateOf() judges it.
    return other_ && stateOf(otherAttempt_).writable;
}

DocumentAccess::State DocumentAccess::adoptOther()
{
    lock_ = std::move(other_);
    // Without an earlier claimOther() the document gets a fresh lock object, so isLocked() then
    // gives false.
    if (!lock_)
        lock_ = std::make_unique<DocumentLock>();
    return stateOf(otherAttempt_);
}

void DocumentAccess::dropOther()
{
    other_.reset();
}

void DocumentAccess::release()
{
    lock_->release();
    // Closing also drops a pending other lock.
    other_.reset();
}

bool DocumentAccess::isLocked() const
{
    return lock_->isHeld();
}

} // namespace tavix
