#include "app/fileWorkDialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QProgressDialog>
#include <algorithm>
#include <optional>
#include <vector>

namespace tavix {

namespace {

std::vector<FileWorkDialog*>& works()
{
    static std::vector<FileWorkDialog*> running;
    return running;
}

std::optional<int>& showAfterForTesting()
{
    static std::optional<int> ms;
    return ms;
}

// A save goes on whatever the user does: Escape and the title bar's close button do not hide its
// dialog, as its missing Cancel says.
class WorkDialog final : public QProgressDialog {
public:
    WorkDialog(bool cancellable, QWidget* parent)
        : QProgressDialog(parent)
        , cancellable_(cancellable)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!cancellable_ && event->key() == Qt::Key_Escape)
            return event->accept();
        QProgressDialog::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (!cancellable_)
            return event->ignore();
        QProgressDialog::closeEvent(event);
    }

private:
    const bool cancellable_;
};

} // namespace

FileWorkDialog::FileWorkDialog(FileWorkProgress::Kind kind, const QString& path, QWidget* window)
    : model_(kind, path)
    , window_(window ? window->window() : nullptr)
{
    works().push_back(this);
    QObject::connect(&model_, &FileWorkProgress::changed, &model_, [this] { refresh(); });
}

FileWorkDialog::~FileWorkDialog()
{
    delete dialog_.data();
    works().erase(std::find(works().begin(), works().end(), this));
}

QProgressDialog* FileWorkDialog::dialog() const
{
    return dialog_;
}

bool FileWorkDialog::running()
{
    return !works().empty();
}

bool FileWorkDialog::runsOver(const QWidget* window)
{
    return window && std::any_of(works().begin(), works().end(), [window](const FileWorkDialog* work) {
               return work->window_ == window;
           });
}

FileWorkDialog* FileWorkDialog::current()
{
    return works().empty() ? nullptr : works().back();
}

void FileWorkDialog::setShowAfterMsForTesting(std::optional<int> ms)
{
    showAfterForTesting() = ms;
}

void FileWorkDialog::refresh()
{
    if (!dialog_) {
        if (!model_.started())
            return;
        // Made only now: a dialog made before the work began would show itself during the
        // questions asked before it (a lock in the way), with nothing to show.
        auto* dialog = new WorkDialog(model_.cancellable(), window_);
        dialog->setObjectName(QStringLiteral("fileWorkDialog"));
        dialog->setWindowTitle(QCoreApplication::applicationName());
        dialog->setWindowModality(window_ ? Qt::WindowModal : Qt::ApplicationModal);
        dialog->setLabelText(model_.text());
        if (model_.cancellable())
            dialog->setCancelButtonText(model_.cancelText());
        else
            dialog->setCancelButton(nullptr);
        dialog->setRange(0, FileWorkProgress::steps);
        dialog->setAutoReset(false);
        dialog->setAutoClose(false);
        dialog->setMinimumDuration(showAfterForTesting().value_or(FileWorkProgress::showAfterMs));
        QObject::connect(dialog, &QProgressDialog::canceled, &model_, &FileWorkProgress::cancel);
        dialog_ = dialog;
        // The dialog's clock starts at the first step.
        dialog->setValue(0);
    }
    // A cancelled open has hidden its dialog; the reading stops at its next step.
    if (model_.cancelled())
        return;
    // Once the dialog shows, each step lets the windows repaint and the Cancel button be clicked.
    dialog_->setValue(model_.value());
}

} // namespace tavix
