/*
 * Builds the prompts every document window asks through, and the boxes and dialogs behind them.
 * dialogPrompts fills a WindowPrompts with lambdas that create a box or dialog, run it modally and
 * turn the clicked button's role into a choice. windowPrompts holds the one shared set, built on
 * first use and replaced by setWindowPrompts. The question-set builders wrap it into the callbacks
 * that DocumentFile and DocumentAccess call. Each callback looks windowPrompts() up again when it
 * runs, so prompts set after a set was built still answer.
 */
#include "app/windowPrompts.h"

#include "app/errorNotice.h"
#include "forms/fileDialogs.h"
#include "platform/console.h"
#include "platform/fileAccess.h"
#include "platform/localization.h"
#include "platform/interruptedSave.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

namespace tavix {

namespace {

// The file dialogs and the save question speak the interface language, as the pages do: the program
// gives them every text of its own, and Qt's buttons follow the translations loaded for it.
QString fileFilter()
{
    // The localized label comes first and the pattern follows it, so only project files are listed
    // in any language.
    return localizedString("document.fileFilter") + QStringLiteral(" (*.lps)");
}

// The answer of a box whose buttons take the accept role, the destructive role, or neither.
template <typename Choice>
Choice answerOf(const std::unique_ptr<QMessageBox>& box, Choice accepted, Choice destructive, Choice otherwise)
{
    // exec blocks until the box closes; with no button clicked, buttonRole gives InvalidRole,
    // which like the reject role falls to `otherwise`.
    box->exec();
    const QMessageBox::ButtonRole role = box->buttonRole(box->clickedButton());
    return role == QMessageBox::AcceptRole ? accepted : role == QMessageBox::DestructiveRole ? destructive : otherwise;
}

// The answer to a question whether to write over the window's file: write over it (destructive
// role), save under another name (accept role) or not.
WindowPrompts::ChangedChoice writeOverChoice(const std::unique_ptr<QMessageBox>& box)
{
    using Choice = WindowPrompts::ChangedChoice;
    // The destructive button is overwrite and the accept button save-as, so the argument order
    // differs from askSaveChanges.
    return answerOf(box, Choice::saveAs, Choice::overwrite, Choice::cancel);
}

WindowPrompts dialogPrompts()
{
    WindowPrompts p;
    p.askSaveChanges = [](QWidget* parent, const QString& name) {
        using Choice = WindowPrompts::SaveChoice;
        // The unique_ptr deletes each box as soon as it is answered, instead of leaving it to its
        // parent.
        return answerOf(std::unique_ptr<QMessageBox>(makeSaveChangesQuestion(parent, name)), Choice::save,
                        Choice::discard, Choice::cancel);
    };
    p.askOpenPath = [](QWidget* parent) -> std::optional<QString> {
        const std::unique_ptr<QFileDialog> dialog(makeOpenDialog(parent));
        // A dialog closed without acceptance, or accepted with nothing selected, gives none;
        // otherwise its first selected file.
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return std::nullopt;
        return dialog->selectedFiles().constFirst();
    };
    p.askSavePath = [](QWidget* parent, const QString& suggested) -> std::optional<QString> {
        const std::unique_ptr<QFileDialog> dialog(makeSaveAsDialog(parent, suggested));
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return std::nullopt;
        return dialog->selectedFiles().constFirst();
    };
    p.askReplace = [](QWidget* parent, const QString& path) {
        // Only the accept button replaces; the reject role and no button both give false.
        return answerOf(std::unique_ptr<QMessageBox>(makeReplaceQuestion(parent, path)), true, false, false);
    };
    p.askChangedOnDisk = [](QWidget* parent, const QString& path, bool gone) {
        return writeOverChoice(std::unique_ptr<QMessageBox>(makeChangedOnDiskQuestion(parent, path, gone)));
    };
    p.showError = [](QWidget* parent, const QString& message, const QString& detail) {
        ErrorNotice::instance().tell(parent, message, detail);
    };
    p.askRepairedSave = [](QWidget* parent, const QString& path, const CasesLeftOut& leftOut) {
        return writeOverChoice(std::unique_ptr<QMessageBox>(makeRepairedSaveQuestion(parent, path, leftOut)));
    };
    p.askHeldFile = [](QWidget* parent, const QString& path, const DocumentLock::Attempt& found) {
        using Choice = WindowPrompts::HeldChoice;
        return answerOf(std::unique_ptr<QMessageBox>(makeHeldFileQuestion(parent, path, found)), Choice::openReadOnly,
                        Choice::takeOver, Choice::cancel);
    };
    p.askInterruptedSave = [](QWidget* parent, const QString& path, const DocumentFile::WayBack& copy) {
        using Choice = WindowPrompts::InterruptedChoice;
        // The box has no destructive button, so every answer but restore is cancel.
        return answerOf(std::unique_ptr<QMessageBox>(makeInterruptedSaveQuestion(parent, path, copy)), Choice::restore,
                        Choice::cancel, Choice::cancel);
    };
    return p;
}

} // namespace

void tellFailure(QWidget* parent, const DocumentFile::Outcome& outcome, const QString& path)
{
    // boxPath gives a line form, shortened where the path is long, and the whole form for the
    // box's details.
    const BoxPath shown = boxPath(path);
    windowPrompts().showError(parent, DocumentFile::message(outcome, shown.line), shown.whole);
}

void tellCopiesLeft(QWidget* parent, const DocumentFile::Outcome& outcome)
{
    // One box for each copy left, worded in the system language; nothing is shown when copiesLeft
    // is empty.
    for (const CopyLeft& copy : outcome.copiesLeft) {
        const BoxPath shown = boxPath(copy.path);
        windowPrompts().showError(parent,
                                  systemLocalizedString("document.interruptedSave.copyStays")
                                      .arg(shown.line, isolatedText(userNameOf(copy.owner))),
                                  shown.whole);
    }
}

QString heldFileMessage(const QString& path, const std::optional<LockHolder>& holder, TextLookup lookup)
{
    // The file name is shortened before it is set apart, so the isolation wraps what is shown.
    const QString name = isolatedText(elidedPath(QFileInfo(path).fileName()));
    if (!holder)
        return lookUp(lookup, QStringLiteral("document.lock.heldUnknown")).arg(name);
    return lookUp(lookup, QStringLiteral("document.lock.held"))
        .arg(name, isolatedText(holder->user), isolatedText(holder->host), QString::number(holder->processId),
             shownMoment(holder->since));
}

QString heldFileMessage(const QString& path, const DocumentLock::Attempt& found, TextLookup lookup)
{
    const QString name = isolatedText(elidedPath(QFileInfo(path).fileName()));
    // The cases go from most to least specific: blocked, left with a readable holder, left with
    // none, then a plain holder or unknown one through the other overload.
    if (found.result == DocumentLock::Attempt::Result::blocked)
        return lookUp(lookup, QStringLiteral("document.lock.blocked"))
            .arg(name, DocumentAccess::lockReason(found, lookup));
    // A lock left behind with a readable holder names who left it, since when, where it lies and
    // why it stays.
    if (found.left && found.holder)
        return lookUp(lookup, QStringLiteral("document.lock.left"))
            .arg(name, isolatedText(found.holder->user), isolatedText(found.holder->host),
                 QString::number(found.holder->processId), shownMoment(found.holder->since),
                 isolatedText(elidedPath(found.lockPath)), found.reason(lookup));
    if (found.left)
        return lookUp(lookup, QStringLiteral("document.lock.leftUnknown"))
            .arg(name, isolatedText(elidedPath(found.lockPath)), found.reason(lookup));
    return heldFileMessage(path, found.holder, lookup);
}

QMessageBox* makeSaveChangesQuestion(QWidget* parent, const QString& documentName)
{
    QMessageBox* box = plainMessageBox(QMessageBox::Warning,
                                       localizedString("document.saveChangesQuestion").arg(isolatedText(documentName)),
                                       localizedString("document.saveChangesInfo"), parent);
    // Save is the default button, so Enter saves.
    QPushButton* save = box->addButton(localizedString("menu.save"), QMessageBox::AcceptRole);
    box->addButton(localizedString("document.discard"), QMessageBox::DestructiveRole);
    box->addButton(localizedString("document.cancel"), QMessageBox::RejectRole);
    box->setDefaultButton(save);
    return box;
}

QMessageBox* makeReplaceQuestion(QWidget* parent, const QString& path)
{
    QMessageBox* box = plainMessageBox(QMessageBox::Warning,
                                       localizedString("document.replaceQuestion")
                                           .arg(isolatedText(elidedPath(QFileInfo(path).fileName()))),
                                       isolatedText(elidedPath(QFileInfo(path).absolutePath())), parent);
    box->addButton(localizedString("document.replace"), QMessageBox::AcceptRole);
    box->setDefaultButton(box->addButton(localizedString("document.cancel"), QMessageBox::RejectRole));
    return box;
}

QMessageBox* makeChangedOnDiskQuestion(QWidget* parent, const QString& path, bool gone)
{
    const QString name = isolatedText(elidedPath(QFileInfo(path).fileName()));
    // `gone` chooses both the sentence and its informative text, so the two always speak of the
    // same case.
    QMessageBox* box = plainMessageBox(QMessageBox::Warning,
                                       localizedString(gone ? textKey("document.changedOnDisk.gone")
                                                            : textKey("document.changedOnDisk.changed"))
                                           .arg(name),
                                       localizedString(gone ? textKey("document.changedOnDisk.goneInfo")
                                                            : textKey("document.changedOnDisk.changedInfo")),
                                       parent);
    box->addButton(localizedString("document.overwrite"), QMessageBox::DestructiveRole);
    box->addButton(localizedString("menu.saveAs"), QMessageBox::AcceptRole);
    // Cancel is the default, so Enter never writes over a changed file.
    box->setDefaultButton(box->addButton(localizedString("document.cancel"), QMessageBox::RejectRole));
    return box;
}

QMessageBox* makeHeldFileQuestion(QWidget* parent, const QString& path, const DocumentLock::Attempt& found)
{
    // Take-over is offered only for a stale lock with a readable holder; its last renewal time is
    // shown.
    const bool mayTakeOver = found.stale && found.holder;
    QMessageBox* box =
        plainMessageBox(QMessageBox::Warning, heldFileMessage(path, found),
                        mayTakeOver ? localizedString("document.lock.staleInfo").arg(shownMoment(found.holder->renewed))
                                    : localizedString("document.lock.readOnlyInfo"),
                        parent);
    // Opening read-only is the default answer and the first button.
    box->setDefaultButton(box->addButton(localizedString("document.lock.openReadOnly"), QMessageBox::AcceptRole));
    if (mayTakeOver)
        box->addButton(localizedString("document.lock.takeOver"), QMessageBox::DestructiveRole);
    box->addButton(localizedString("document.cancel"), QMessageBox::RejectRole);
    return box;
}

QMessageBox* makeRepairedSaveQuestion(QWidget* parent, const QString& path, const CasesLeftOut& leftOut)
{
    // `all` wins over a count, and a count above zero over the plain text, so exactly one of the
    // three texts is shown.
    const QString info = leftOut.all ? localizedString("document.repairedSave.noCaseRead")
                         : leftOut.count > 0
                             ? localizedString("document.repairedSave.casesLeftOut", qint64(leftOut.count))
                             : localizedString("document.repairedSave.info");
    QMessageBox* box = plainMessageBox(QMessageBox::Warning,
                                       localizedString("document.repairedSave.question")
                                           .arg(isolatedText(elidedPath(QFileInfo(path).fileName()))),
                                       info, parent);
    box->addButton(localizedString("document.repairedSave.overwrite"), QMessageBox::DestructiveRole);
    box->addButton(localizedString("menu.saveAs"), QMessageBox::AcceptRole);
    box->setDefaultButton(box->addButton(localizedString("document.cancel"), QMessageBox::RejectRole));
    return box;
}

QMessageBox* makeInterruptedSaveQuestion(QWidget* parent, const QString& path, const DocumentFile::WayBack& copy)
{
    const InterruptedSave& left = copy.copy;
    // The names are the disk's text, never markup, and set apart from the sentence.
    QString info = localizedString("document.interruptedSave.info");
    if (copy.repairs > 0)
        info += QLatin1Char(' ') + localizedString("document.interruptedSave.copyRepaired", qint64(copy.repairs));
    // A copy stamped later than now, in UTC, is said to be so.
    if (left.made > QDateTime::currentDateTimeUtc())
        info += QLatin1Char(' ') + localizedString("document.interruptedSave.madeLater");
    const BoxPath file = boxPath(path);
    const BoxPath copyFile = boxPath(left.copyPath);
    QMessageBox* box = plainMessageBox(QMessageBox::Warning,
                                       localizedString("document.interruptedSave.found")
                                           .arg(file.line, copyFile.line, isolatedText(userNameOf(left.owner)),
                                                shownMoment(left.made)),
                                       info, parent);
    // The box invites a look at the copy first: where a line had to shorten a path, the details
    // give it whole, to be selected and copied.
    QStringList whole;
    // Empty whole forms are left out; with both empty the box has no details.
    for (const QString& shown : {file.whole, copyFile.whole})
        if (!shown.isEmpty())
            whole << shown;
    if (!whole.isEmpty())
        box->setDetailedText(whole.join(QLatin1Char('\n')));
    box->addButton(localizedString("document.interruptedSave.restore"), QMessageBox::AcceptRole);
    box->setDefaultButton(box->addButton(localizedString("document.cancel"), QMessageBox::RejectRole));
    return box;
}

QFileDialog* makeOpenDialog(QWidget* parent)
{
    auto* dialog = new QFileDialog(parent, localizedString("menu.open"), QString(), fileFilter());
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    prepareFileDialog(*dialog);
    return dialog;
}

QFileDialog* makeSaveAsDialog(QWidget* parent, const QString& suggestedPath)
{
    auto* dialog = new QFileDialog(parent, localizedString("menu.saveAs"), QString(), fileFilter());
    prepareFileDialog(*dialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // The dialog completes the name itself, so that the window's checks and its question about
    // replacing a file are about the very file that will be written ("site" becomes "site.lps").
    dialog->setDefaultSuffix(QStringLiteral("lps"));
    // The dialog asks nothing of its own about replacing a file, leaving that question to
    // askReplace.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    // Preselects the suggested path, so the dialog opens on its name.
    dialog->selectFile(suggestedPath);
    return dialog;
}

WindowPrompts& windowPrompts()
{
    // A function-local static, built on the first call; setWindowPrompts assigns into it, so a
    // reference to it stays valid.
    static WindowPrompts prompts = dialogPrompts();
    return prompts;
}

void setWindowPrompts(WindowPrompts prompts)
{
    windowPrompts() = std::move(prompts);
}

DocumentFile::SaveQuestions saveQuestions(QWidget* window, const LpsDoc& doc)
{
    DocumentFile::SaveQuestions questions;
    questions.askChangedOnDisk = [window](const QString& path, bool gone) {
        return windowPrompts().askChangedOnDisk(window, path, gone);
    };
    // With no repaired prompt set, the set has no repaired question either.
    if (windowPrompts().askRepairedSave)
        questions.askRepaired = [window, &doc](const QString& path) {
            return windowPrompts().askRepairedSave(window, path, doc.casesLeftOut());
        };
    return questions;
}

DocumentFile::SaveAsQuestions saveAsQuestions(QWidget* window, const LpsDoc& doc)
{
    DocumentFile::SaveAsQuestions questions;
    questions.tellHeld = [window](const QString& file, const DocumentLock::Attempt& found) {
        // The held-file message is worded in the system language, as on the console.
        windowPrompts().showError(window, heldFileMessage(file, found, TextLookup::systemLanguage),
                                  boxPath(file).whole);
    };
    // With no replace prompt set, the set has no replace question.
    if (windowPrompts().askReplace)
        questions.askReplace = [window](const QString& file) { return windowPrompts().askReplace(window, file); };
    // Reuses the save set's repaired question, so Save and Save As ask it the same way.
    questions.askRepaired = saveQuestions(window, doc).askRepaired;
    return questions;
}

DocumentAccess::AskHeld heldQuestion(QWidget* parent)
{
    return [parent](const QString& absolute, const DocumentLock::Attempt& found) {
        // The console line is written before any prompt and also when none is set; then the answer
        // is cancel.
        printError(consoleText(heldFileMessage(absolute, found, TextLookup::systemLanguage)));
        return windowPrompts().askHeldFile ? windowPrompts().askHeldFile(parent, absolute, found)
                                           : WindowPrompts::HeldChoice::cancel;
    };
}

DocumentFile::AskInterruptedSave interruptedSaveQuestion(QWidget* parent)
{
    // Gives an empty function when no prompt is set, rather than a wrapper that would call an
    // empty one.
    if (!windowPrompts().askInterruptedSave)
        return {};
    return [parent](const QString& absolute, const DocumentFile::WayBack& copy) {
        return windowPrompts().askInterruptedSave(parent, absolute, copy);
    };
}

} // namespace tavix
