/*
 * Builds the box that asks about a copy left by an interrupted save, and gives the question as a
 * function a test may replace. The default answer runs the box modally and turns the role of the
 * clicked button into a choice: accept restores, action opens as it is, anything else cancels.
 */
#include "app/interruptedSaveQuestion.h"

#include "app/errorNotice.h"
#include "platform/console.h"
#include "platform/fileAccess.h"
#include "platform/localization.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

namespace tavix {

namespace {

using Choice = DocumentController::InterruptedSaveChoice;

Choice askWithABox(QWidget* parent, const QString& path, const InterruptedSave& left)
{
    // The box is deleted when the answer returns, since makeInterruptedSaveQuestion leaves it to
    // its caller.
    const std::unique_ptr<QMessageBox> box(makeInterruptedSaveQuestion(parent, path, left));
    box->exec();
    // A box closed without a button, or by its reject button, has no accept or action role and so
    // ends in cancel.
    switch (box->buttonRole(box->clickedButton())) {
    case QMessageBox::AcceptRole: return Choice::restore;
    case QMessageBox::ActionRole: return Choice::openAsItIs;
    default: break;
    }
    return Choice::cancel;
}

} // namespace

QMessageBox* makeInterruptedSaveQuestion(QWidget* parent, const QString& path, const InterruptedSave& left)
{
    const QString made = shownMoment(left.made);
    // The names are the disk's text, never markup, and set apart from the sentence.
    QMessageBox* box = plainMessageBox(QMessageBox::Warning,
                                       localizedString("document.interruptedSave.found")
                                           .arg(isolatedText(elidedPath(path)), isolatedText(elidedPath(left.copyPath)),
                                                isolatedText(userNameOf(left.owner)), made),
                                       localizedString("document.interruptedSave.info"), parent);
    box->addButton(localizedString("document.interruptedSave.restore"), QMessageBox::AcceptRole);
    box->addButton(localizedString("document.interruptedSave.openAsItIs"), QMessageBox::ActionRole);
    box->setDefaultButton(box->addButton(localizedString("document.cancel"), QMessageBox::RejectRole));
    return box;
}

InterruptedSaveQuestion& interruptedSaveQuestion()
{
    static InterruptedSaveQuestion question = askWithABox;
    return question;
}

} // namespace tavix
