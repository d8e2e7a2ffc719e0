#pragma once
// The dialog that shows a long open or save of a file (document/fileWorkProgress.h, which holds its
// rules): over the window it is for, which it keeps from the user's input meanwhile, or over the
// whole program where no window shows yet (a file opened at start). It is made when the work
// first tells how far it has come and shown once the work lasts; each step it shows lets every
// window repaint. An open offers Cancel. While one runs, requests from outside wait
// (launchQueue.h) and the window it is over stays open.

#include "document/fileWorkProgress.h"

#include <QPointer>
#include <QString>
#include <optional>

class QProgressDialog;
class QWidget;

namespace tavix {

class FileWorkDialog {
public:
    // `window`: the window the work is for, or none where none shows.
    FileWorkDialog(FileWorkProgress::Kind kind, const QString& path, QWidget* window);
    ~FileWorkDialog();
    FileWorkDialog(const FileWorkDialog&) = delete;
    FileWorkDialog& operator=(const FileWorkDialog&) = delete;

    // The hook to give the reading or the writing.
    WorkProgress hook() { return model_.hook(); }
    const FileWorkProgress& model() const { return model_; }
    // The dialog, none until the work has told how far it has come.
    QProgressDialog* dialog() const;

    // Whether a file's open or save runs now, anywhere in the program, or over `window`.
    static bool running();
    static bool runsOver(const QWidget* window);
    // The work that runs now (the last begun), none when none does.
    static FileWorkDialog* current();

    // How long a work runs before its dialog shows; a test sets 0 to see it at once, and none to
    // go back to FileWorkProgress::showAfterMs.
    static void setShowAfterMsForTesting(std::optional<int> ms);

private:
    void refresh();

    FileWorkProgress model_;
    QPointer<QWidget> window_;
    QPointer<QProgressDialog> dialog_;
};

} // namespace tavix
