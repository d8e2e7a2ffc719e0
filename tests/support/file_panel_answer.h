#pragma once
// Answers the next file panel of a page (forms/filePanel) that the page shows modally: records what
// the panel offers, then chooses the file, or cancels on an empty path.

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>

namespace tavix::test {

struct FilePanelAnswer {
    QString title;
    QStringList filters;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    QString proposedName;
    bool modal = false;
    bool showsHidden = true;
    bool answered = false;
    QTimer poll;

    FilePanelAnswer(QWidget* page, const QString& objectName, const QString& path)
    {
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [this, page, objectName, path] {
            auto* dialog = page->findChild<QFileDialog*>(objectName);
            if (!dialog || !dialog->isVisible())
                return;
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!answered) {
                answered = true;
                title = dialog->windowTitle();
                filters = dialog->nameFilters();
                mode = dialog->acceptMode();
                fileMode = dialog->fileMode();
                modal = dialog->isModal();
                showsHidden = dialog->filter().testFlag(QDir::Hidden);
                proposedName = name ? name->text() : QString();
            }
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            // The panel reads its folder in the background; until it has, a chosen file may not
            // take. Typed into the name field, it is tried again until the panel closes.
            if (name)
                name->setText(path);
            else
                dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog's own is protected
        });
        poll.start();
    }
};

} // namespace tavix::test
