/*
 * Before a file is read, clears what interrupted saves of it left behind and, if a copy of its old
 * bytes remains, asks the user through the replaceable question what to do. The default question
 * is a modal box whose answer is taken from the button clicked. Only a restore touches the disk
 * further, and a failed restore is told through the window prompts, which also stops the open.
 */
#include "app/interruptedSaveOffer.h"

#include "app/DocumentWindow.h"
#include "app/errorNotice.h"
#include "platform/fileAccess.h"
#include "platform/localization.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace tavix {

namespace {

InterruptedSaveChoice askWithABox(QWidget* parent, const QString& path, const QString& copyPath)
{
    // The box starts with no standard buttons; the three added below are its only answers, and
    // exec() waits in its own loop until one is given.
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    localizedString("document.interruptedSave.found").arg(path, copyPath), QMessageBox::NoButton,
                    parent);
    // The names are the disk's text, never markup.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(localizedString("document.interruptedSave.info"));
    QPushButton* restore = box.addButton(localizedString("document.interruptedSave.restore"), QMessageBox::AcceptRole);
    QPushButton* asItIs = box.addButton(localizedString("document.interruptedSave.openAsItIs"),
                                        QMessageBox::ActionRole);
    box.addButton(localizedString("document.cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(restore);
    box.exec();
    // Buttons are told apart by pointer; the reject button, or anything else that closes the box,
    // falls through to cancel.
    if (box.clickedButton() == restore)
        return InterruptedSaveChoice::restore;
    if (box.clickedButton() == asItIs)
        return InterruptedSaveChoice::openAsItIs;
    return InterruptedSaveChoice::cancel;
}

} // namespace

InterruptedSaveQuestion& interruptedSaveQuestion()
{
    static InterruptedSaveQuestion question = askWithABox;
    return question;
}

bool offerInterruptedSave(const QString& path, QWidget* parent)
{
    // Leftovers are removed first, whatever the user later answers, even when the open is
    // cancelled.
    removeSaveLeftovers(path);
    const std::optional<InterruptedSave> left = findInterruptedSave(path);
    if (!left)
        return true;
    // The question is given the absolute path, so the user sees where the file lies even when it
    // was opened by a relative name.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    switch (interruptedSaveQuestion()(parent, absolute, left->copyPath)) {
    case InterruptedSaveChoice::openAsItIs: return true;
    case InterruptedSaveChoice::cancel: return false;
    case InterruptedSaveChoice::restore: break;
    }
    const FileWriting restored = restoreInterruptedSave(path, *left);
    if (restored.ok())
        return true;
    // When elidedPath shortened the name, the whole path goes to the details; when it left the
    // name as it was, the details stay empty.
    const QString shown = elidedPath(absolute);
    windowPrompts().showError(parent,
                              failureText(QStringLiteral("document.interruptedSave.restoreFailed"), shown, restored,
                                          TextLookup::interfaceLanguage),
                              shown == absolute ? QString() : absolute);
    return false;
}

} // namespace tavix
