#include "document/documentFile.h"

#include "document/lpsProject.h"
#include "platform/console.h"
#include "platform/keyedUnarchiver.h"
#include "platform/localization.h"
#include "platform/carefulWriting.h"
#include "platform/interruptedSave.h"

#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace tavix {

namespace {

using Outcome = DocumentFile::Outcome;

// A refusal of the file, worded by its sentence for what is no regular file or for any other cause.
Outcome refusal(const FileAccess& cause, const char* failedKey, const char* notRegularKey)
{
    Outcome outcome;
    outcome.errorKey = cause.sentence(failedKey, notRegularKey);
    outcome.cause = cause;
    return outcome;
}

Outcome writeFailure(const FileAccess& cause)
{
    return refusal(cause, textKey("document.saveFailed.cannotWrite"), textKey("document.saveFailed.notRegular"));
}

Outcome cancelled()
{
    Outcome outcome;
    outcome.state = Outcome::State::cancelled;
    return outcome;
}

// The limit of the reader that a project would pass, in words that say what it counts.
QString limitText(ArchiveLimits::Limit limit, TextLookup lookup)
{
    using Limit = ArchiveLimits::Limit;
    switch (limit) {
    case Limit::fileSize:
        return lookUp(lookup, QStringLiteral("document.beyondReader.fileSize"))
            .arg(ArchiveLimits::maxFileSize / (1024 * 1024));
    case Limit::objects:
        return lookUp(lookup, QStringLiteral("document.beyondReader.objects")).arg(ArchiveLimits::maxObjects);
    case Limit::listLength:
        return lookUp(lookup, QStringLiteral("document.beyondReader.listLength")).arg(ArchiveLimits::maxListLength);
    case Limit::depth:
        return lookUp(lookup, QStringLiteral("document.beyondReader.depth")).arg(ArchiveLimits::maxDepth);
    case Limit::work: return lookUp(lookup, QStringLiteral("document.beyondReader.work")).arg(ArchiveLimits::maxWork);
    case Limit::none: break;
    }
    return lookUp(lookup, QStringLiteral("document.beyondReader.unreadable"));
}

Outcome failure(const QString& errorKey, const AccessReason& reason = {})
{
    Outcome outcome;
    outcome.errorKey = errorKey;
    outcome.reason = reason;
    return outcome;
}

Outcome done()
{
    Outcome outcome;
    outcome.state = Outcome::State::done;
    return outcome;
}

// What a failure to read the file says: why, in the words of what is no regular file or of any
// other failure.
Outcome unread(const FileReading& file)
{
    return refusal(file, textKey("document.openFailed.cannotRead"), textKey("document.openFailed.notRegular"));
}

} // namespace

DocumentFile::DocumentFile(QObject* parent)
    : QObject(parent)
{
}

DocumentFile::~DocumentFile() = default;

// Failures are told in the system's language, as the menus are, and so is every reason they quote.
QString DocumentFile::message(const Outcome& outcome, const QString& shownPath)
{
    constexpr TextLookup lookup = TextLookup::systemLanguage;
    if (!outcome.copyNotTaken.isEmpty())
        return lookUp(lookup, outcome.errorKey).arg(shownPath, isolatedText(outcome.copyNotTaken));
    QString text = !outcome.cause.ok() ? failureText(outcome.errorKey, shownPath, outcome.cause, lookup)
                   : outcome.beyondReader
                       ? sentenceText(outcome.errorKey, shownPath, limitText(*outcome.beyondReader, lookup), lookup)
                       : sentenceText(outcome.errorKey, shownPath, outcome.reason.text(lookup), lookup);
    if (const auto& copy = outcome.copyBeside)
        text += QLatin1Char(' ')
                + lookUp(lookup, QStringLiteral("document.interruptedSave.lyingBeside"))
                      .arg(isolatedText(copy->copyPath), isolatedText(userNameOf(copy->owner)), shownMoment(copy->made),
                           isolatedText(userNameOf(outcome.fileOwner)));
    return text;
}

void DocumentFile::setReadOnly(bool readOnly, const AccessReason& reason)
{
    const AccessReason kept = readOnly ? reason : AccessReason{};
    const bool same = readOnly_ == readOnly
                      && readOnlyReason_.text(TextLookup::systemLanguage) == kept.text(TextLookup::systemLanguage);
    readOnly_ = readOnly;
    readOnlyReason_ = kept;
    if (!same)
        emit readOnlyChanged();
}

DocumentFile::DiskState DocumentFile::diskState() const
{
    if (!path_ || !stamp_)
        return DiskState::unchanged;
    const std::optional<FileStamp> now = fileStamp(*path_);
    if (!now)
        return DiskState::gone;
    return *now == *stamp_ ? DiskState::unchanged : DiskState::changed;
}

void DocumentFile::bind(const QString& path, const FileStamp& stamp)
{
    stamp_ = stamp;
    struct stat named {};
    throughLink_ = ::lstat(QFile::encodeName(path).constData(), &named) == 0 && S_ISLNK(named.st_mode);
    target_ = saveTargetOf(path, throughLink_).path;
    if (path_ != path) {
        path_ = path;
        emit pathChanged();
    }
}

namespace {

// Whether the bytes of a copy read as a project of which at least one case of its own opens: read
// aside, so that what its reading repairs is the copy's, and no console takes it for the file's.
std::optional<ProjectReading> wayBackReading(const QByteArray& bytes)
{
    ProjectReading reading = readProject(bytes, RepairTelling::quiet);
    if (!reading.project || reading.project->casesRead().read == 0)
        return std::nullopt;
    return reading;
}

bool readsAsWayBack(const FileReading& copy)
{
    return copy.ok() && wayBackReading(copy.bytes).has_value();
}

} // namespace

std::optional<DocumentFile::WayBack> DocumentFile::wayBack(const QString& path)
{
    std::optional<InterruptedSave> left = findInterruptedSave(path, KeyedUnarchiver::maxFileSize);
    if (!left)
        return std::nullopt;
    const std::optional<ProjectReading> read = wayBackReading(left->bytes);
    if (!read)
        return std::nullopt;
    const ProjectReading& reading = *read;
    return WayBack{std::move(*left),
                   reading.repairs.isEmpty() ? 0 : reading.repairs.lines().size() + reading.repairs.notKept()};
}

Outcome DocumentFile::readFailure(Outcome outcome, const QString& path, const std::optional<WayBack>& copy) const
{
    struct stat status {};
    if (copy && ::stat(QFile::encodeName(path).constData(), &status) == 0) {
        outcome.copyBeside = copy->copy;
        outcome.fileOwner = status.st_uid;
    }
    return outcome;
}

Outcome DocumentFile::open(const QString& givenPath, const Reader& read)
{
    // The window's title and later saves need the file itself, wherever the process runs.
    const QString path = QFileInfo(givenPath).absoluteFilePath();
    // Never more than the reader takes: a huge file is no project, and must not fill the memory.
    const FileReading file = readRegularFile(path, KeyedUnarchiver::maxFileSize);
    if (!file.ok()) {
        printError(QStringLiteral("%1: %2").arg(path, file.reason(TextLookup::systemLanguage)));
        return file.status == FileAccess::Status::notRegular ? unread(file)
                                                             : readFailure(unread(file), path, wayBack(path));
    }
    const ReadAnswer answer = read(file.bytes);
    if (answer.cancelled)
        return cancelled();
    if (answer.errorKey)
        return readFailure(failure(*answer.errorKey), path, wayBack(path));
    bind(path, file.stamp);
    // Said before the user edits: a file this process may not write is shown read-only.
    const FileAccess writable = checkWritable(path);
    setReadOnly(!writable.ok(), {writable, {}});
    return done();
}

Outcome DocumentFile::restore(const QString& path, const WayBack& copy, const FileReading& judged,
                              const AccessReason& lockNote, const Reader& read)
{
    const FileWriting restored = restoreInterruptedSave(path, copy.copy, judged);
    if (!restored.ok() && !restored.written) {
        access_.release();
        printError(QStringLiteral("%1: %2").arg(path, restored.reason(TextLookup::systemLanguage)));
        Outcome outcome;
        outcome.cause = restored;
        // Nothing at the copy's name to open, or no more the copy that was judged: the file is as
        // it was, and the sentence names the copy.
        if (restored.status == FileAccess::Status::copyReplaced || restored.status == FileAccess::Status::cannotOpen) {
            outcome.errorKey = QString::fromUtf8(textKey("document.interruptedSave.copyNotTaken"));
            outcome.copyNotTaken = copy.copy.copyPath;
        } else
            outcome.errorKey = QString::fromUtf8(textKey("document.interruptedSave.restoreFailed"));
        return outcome;
    }
    // The file holds the copy's bytes, judged to read: the document reads them as the file's. A
    // reading cancelled now leaves the restored file, and no window on it.
    if (read(copy.copy.bytes).cancelled) {
        access_.release();
        return cancelled();
    }
    bind(path, restored.stamp);
    lockNote_ = lockNote;
    setReadOnly(false);
    Outcome outcome = done();
    if (restored.written && !restored.ok()) {
        // Only the disk's word is missing: the window opens on the restored project, and the user
        // is told what is true.
        printError(QStringLiteral("%1: %2").arg(path, restored.reason(TextLookup::systemLanguage)));
        outcome.state = Outcome::State::unconfirmed;
        outcome.errorKey = QString::fromUtf8(textKey("document.interruptedSave.unconfirmed"));
        outcome.cause = restored;
    }
    outcome.copiesLeft = restored.copiesLeft;
    for (const CopyLeft& left : restored.copiesLeft)
        toldCopies_ << left.path;
    return outcome;
}

Outcome DocumentFile::openToEdit(const QString& givenPath, const DocumentAccess::AskHeld& askHeld,
                                 const AskInterruptedSave& askInterrupted, const Reader& read)
{
    claims_ = true;
    const QString path = QFileInfo(givenPath).absoluteFilePath();
    // What is no file to read is left to the reading, which tells why.
    std::optional<DocumentAccess::State> state;
    if (checkRegularFile(path, nullptr).ok()) {
        state = access_.claim(path, askHeld);
        if (!state)
            return cancelled();
    }
    const bool writer = state && state->writable;
    // Only the writer of the file removes what saves of it left: no other save of it can be running.
    if (writer)
        removeSaveLeftovers(path);
    const FileReading file = readRegularFile(path, KeyedUnarchiver::maxFileSize);
    ReadAnswer answer;
    if (file.ok())
        answer = read(file.bytes);
    if (answer.cancelled) {
        access_.release();
        return cancelled();
    }
    if (file.ok() && answer.read()) {
        bind(path, file.stamp);
        if (state) {
            lockNote_ = state->writable ? state->reason : AccessReason{};
            setReadOnly(!state->writable, state->reason);
        } else {
            const FileAccess writable = checkWritable(path);
            setReadOnly(!writable.ok(), {writable, {}});
        }
        return done();
    }
    if (!file.ok())
        printError(QStringLiteral("%1: %2").arg(path, file.reason(TextLookup::systemLanguage)));
    // A file that does not read is what a save cut short while writing in place leaves: the copy
    // of its old bytes, found and judged once, is offered to its writer and named to anyone else.
    const std::optional<WayBack> copy = file.status == FileAccess::Status::notRegular ? std::nullopt : wayBack(path);
    if (copy && writer && askInterrupted) {
        if (askInterrupted(path, *copy) == InterruptedSaveChoice::restore)
            return restore(path, *copy, file, state->reason, read);
        access_.release();
        return cancelled();
    }
    access_.release();
    return readFailure(file.ok() ? failure(*answer.errorKey) : unread(file), path, copy);
}

void DocumentFile::recheckAccess()
{
    if (!path_)
        return;
    if (!claims_) {
        const FileAccess writable = checkWritable(*path_);
        setReadOnly(!writable.ok(), {writable, {}});
        return;
    }
    const DocumentAccess::State state = access_.recheck(*path_);
    lockNote_ = state.writable ? state.reason : AccessReason{};
    setReadOnly(!state.writable, state.reason);
}

Outcome DocumentFile::mayWrite(const QString& path) const
{
    if (readOnly_ && path_ && isSameFile(*path_, path))
        return failure(QString::fromUtf8(textKey("document.saveFailed.readOnly")), readOnlyReason_);
    const FileAccess writable = checkWritable(path);
    if (!writable.ok())
        return writeFailure(writable);
    return done();
}

Outcome DocumentFile::save(const std::function<QByteArray()>& contents)
{
    if (!path_)
        return failure(QString::fromUtf8(textKey("document.saveFailed.noFile")));
    return saveAs(*path_, contents);
}

Outcome DocumentFile::save(const std::function<QByteArray()>& contents, const SaveQuestions& questions)
{
    using Choice = SaveQuestions::ChangedChoice;
    Outcome saveAsInstead;
    saveAsInstead.state = Outcome::State::saveAsInstead;
    // Whether the document may write its file is asked again now, not kept from the open: a holder
    // that has gone leaves the file to it, one that took it over keeps it.
    const bool wasReadOnly = readOnly_;
    recheckAccess();
    if (path_ && readOnly_ && !wasReadOnly)
        return mayWrite(*path_);
    // A read-only document keeps its file as it is: it can only be saved under another name.
    if (!path_ || readOnly_)
        return saveAsInstead;
    // The file the save writes: the one bound, as long as it is unchanged; else the one the question
    // shows.
    SaveTarget judged{target_, stamp_, false};
    // Nothing is written over a file that someone else changed, renamed or deleted until the user
    // says so.
    if (const DiskState disk = diskState(); disk != DiskState::unchanged)
        judged = judgeNow(*path_);
    if (const DiskState disk = diskState(); disk != DiskState::unchanged && questions.askChangedOnDisk) {
        switch (questions.askChangedOnDisk(*path_, disk == DiskState::gone)) {
        case Choice::overwrite: break;
        case Choice::saveAs: return saveAsInstead;
        case Choice::cancel: return cancelled();
        }
    }
    // What the reader repaired becomes the file's only when the user says so.
    if (repaired_ && questions.askRepaired) {
        switch (questions.askRepaired(*path_)) {
        case Choice::overwrite: break;
        case Choice::saveAs: return saveAsInstead;
        case Choice::cancel: return cancelled();
        }
    }
    // The file may be written: asked just now.
    return write(*path_, contents, false, judged);
}

Outcome DocumentFile::saveAs(const QString& path, const std::function<QByteArray()>& contents,
                             const SaveAsQuestions& questions)
{
    // A refused save writes nothing: the other file's lock, taken for it, goes again.
    const auto refuse = [this, &path](const Outcome& outcome) {
        access_.dropOther();
        if (!outcome.errorKey.isEmpty())
            printError(
                QStringLiteral("%1: %2").arg(path, outcome.cause.ok()
                                                       ? consoleText(outcome.reason.text(TextLookup::systemLanguage))
                                                       : outcome.cause.reason(TextLookup::systemLanguage)));
        return outcome;
    };
    if (Outcome refused = mayWrite(path); !refused.ok())
        return refuse(refused);
    // The document's own file, as it last read or wrote it, is no other file to replace.
    const bool own = path_ && isSameFile(*path_, path);
    // What the check saw (and the question shows) is the file written, and only it: another file or
    // a link put at the name from now on (as its lock is taken, say) is not written.
    const bool unchanged = own && diskState() == DiskState::unchanged;
    const SaveTarget judged = unchanged ? SaveTarget{target_, stamp_, false} : judgeNow(path);
    // Another file is written only under its own lock; the document's own file under the lock it
    // holds, or without one where none can be made.
    const bool other = claims_ && !own;
    if (other) {
        const DocumentLock::Attempt& found = access_.claimOther(path);
        if (!access_.otherClaimed()) {
            if (questions.tellHeld) {
                questions.tellHeld(path, found);
                return refuse(cancelled());
            }
            return refuse(failure(QString::fromUtf8(textKey("document.saveFailed.held")), {{}, found}));
        }
    }
    // What the reader repaired becomes the file's only when the user says so, on this road too.
    if (own && repaired_ && questions.askRepaired) {
        switch (questions.askRepaired(path)) {
        case SaveQuestions::ChangedChoice::overwrite: break;
        case SaveQuestions::ChangedChoice::saveAs: {
            Outcome saveAsInstead;
            saveAsInstead.state = Outcome::State::saveAsInstead;
            return refuse(saveAsInstead);
        }
        case SaveQuestions::ChangedChoice::cancel: return refuse(cancelled());
        }
    }
    if (questions.askReplace && !unchanged && judged.file && !questions.askReplace(path))
        return refuse(cancelled());
    // The write removes a copy an older file of that name left at its places: no way back of this one.
    return write(path, contents, other, judged);
}

SaveTarget DocumentFile::judgeNow(const QString& path) const
{
    return saveTargetOf(path, !(path_ && *path_ == path) || throughLink_);
}

Outcome DocumentFile::write(const QString& path, const std::function<QByteArray()>& contents, bool other,
                            const SaveTarget& judged)
{
    const QByteArray bytes = contents();
    // What the program writes, it opens: the bytes are read back by the reader itself, held to
    // the same table of limits counted the same way, before anything is written. A project beyond
    // what the reader takes is not written, and the old file stays whole.
    if (const auto back = KeyedUnarchiver::unarchive<LpsProject>(bytes, RepairTelling::quiet); !back.ok()) {
        printError(QStringLiteral("%1: %2").arg(path, back.error));
        Outcome outcome = failure(QString::fromUtf8(fileStamp(path) ? textKey("document.saveFailed.beyondReader")
                                                                    : textKey("document.saveFailed.beyondReaderNew")));
        outcome.beyondReader = back.limit;
        return outcome;
    }
    const FileWriting written = writeFileSafely(judged, bytes);
    Outcome outcome;
    if (!written.ok()) {
        printError(QStringLiteral("%1: %2").arg(path, written.reason(TextLookup::systemLanguage)));
        outcome = writeFailure(written);
        if (!written.written) {
            access_.dropOther();
            // A failed save leaves the old file whole, and a new one not at all: where nothing is
            // there now, there was no old file to speak of.
            if (!written.ok() && outcome.errorKey == QLatin1String(textKey("document.saveFailed.cannotWrite"))
                && !fileStamp(path))
                outcome.errorKey = QString::fromUtf8(textKey("document.saveFailed.cannotWriteNew"));
            return outcome;
        }
        // The file holds the new project, only the disk's word is missing: the document knows the
        // file it wrote, and the user is told what is true.
        outcome.state = Outcome::State::unconfirmed;
        outcome.errorKey = QString::fromUtf8(textKey("document.saveFailed.unconfirmed"));
    } else
        outcome = done();
    if (other)
        lockNote_ = access_.adoptOther().reason;
    bind(path, written.stamp);
    setReadOnly(false);
    repaired_ = false;
    for (const CopyLeft& copy : written.copiesLeft) {
        // Told as a copy left only where the offer would take it for one: another user's notes at
        // the copy's name are no copy of this file.
        if (toldCopies_.contains(copy.path)
            || !readsAsWayBack(readRegularFile(copy.path, KeyedUnarchiver::maxFileSize)))
            continue;
        toldCopies_ << copy.path;
        outcome.copiesLeft << copy;
    }
    return outcome;
}

void DocumentFile::release()
{
    access_.release();
}

} // namespace tavix
