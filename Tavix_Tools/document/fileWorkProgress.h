#pragma once
// The progress of a long open or save of one file, as the window shows it: what its dialog says
// (the file named, set apart from the program's words), whether it offers Cancel (an open: a save
// cut short by a click would keep nothing), how far the work has come, and the hook the reader or
// the writer calls (platform/workProgress.h), which answers false once the user cancelled.
//
// The work is shown only once it lasts: a dialog appears after showAfterMs, never for a file read
// or written at once. Each call of the hook that moves the shown step on tells changed(), at most
// `steps` times a work; whoever shows it lets the window repaint then.

#include "platform/workProgress.h"

#include <QObject>
#include <QString>

namespace tavix {

class FileWorkProgress : public QObject {
    Q_OBJECT
public:
    enum class Kind { opening, saving };
    // The steps of the shown bar, from 0 to `steps`.
    static constexpr int steps = 1000;
    // How long a work runs before it is shown: a moment, no longer.
    static constexpr int showAfterMs = 500;

    FileWorkProgress(Kind kind, const QString& path, QObject* parent = nullptr);

    Kind kind() const { return kind_; }
    // The line of the dialog, in the system's language (as the boxes of the window's file are),
    // the file's name set apart.
    QString text() const;
    // Whether the user may cancel the work: an open only.
    bool cancellable() const { return kind_ == Kind::opening; }
    // The text of its Cancel button, in the language of text().
    QString cancelText() const;
    // How far the work has come, in steps.
    int value() const { return value_; }
    // Whether the hook has been called: the work runs.
    bool started() const { return started_; }
    bool cancelled() const { return cancelled_; }

    // The user's Cancel: an open stops at the next call of the hook; a save goes on.
    void cancel();
    // The hook to give the reader or the writer; it lives no longer than this object.
    WorkProgress hook();

signals:
    void changed();

private:
    bool tell(double done);

    Kind kind_;
    QString path_;
    int value_ = 0;
    bool started_ = false;
    bool cancelled_ = false;
};

} // namespace tavix
