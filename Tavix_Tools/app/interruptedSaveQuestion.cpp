#include "app/interruptedSaveQuestion.h"

#include "platform/localization.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tavix {

namespace {

using Choice = DocumentController::InterruptedSaveChoice;

Choice askWithABox(QWidget* parent, const QString& path, const QString& copyPath)
{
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
    if (box.clickedButton() == restore)
        return Choice::restore;
    if (box.clickedButton() == asItIs)
        return Choice::openAsItIs;
    return Choice::cancel;
}

} // namespace

InterruptedSaveQuestion& interruptedSaveQuestion()
{
    static InterruptedSaveQuestion question = askWithABox;
    return question;
}

} // namespace tavix
