#pragma once
// The document windows on screen (a closed window waiting for deletion is not one of them), and the
// answers a test gives to their questions.
#include "app/DocumentWindow.h"
#include "app/launchQueue.h"
#include "platform/interruptedSave.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QStringList>
#include <QWindow>
#include <optional>
#include <vector>

namespace tavix::test {

// Answers the window's questions as the test says and records them.
struct FakePrompts {
    WindowPrompts::SaveChoice choice = WindowPrompts::SaveChoice::cancel;
    std::optional<QString> savePath;
    int saveQuestions = 0;
    // The answer to "replace the file?", and how often it was asked.
    bool replace = true;
    int replaceQuestions = 0;
    // The answer to "the file changed on disk: write over it?", and the questions asked (the file
    // gone, or changed).
    WindowPrompts::ChangedChoice changedChoice = WindowPrompts::ChangedChoice::cancel;
    std::vector<bool> changedQuestions;
    // The answer to "the file was repaired as it was read: write over it?", how often it was asked,
    // and the cases of the file the window lacked when it was last asked.
    WindowPrompts::ChangedChoice repairedChoice = WindowPrompts::ChangedChoice::overwrite;
    int repairedQuestions = 0;
    CasesLeftOut repairedLeftOut;
    QStringList errors;
    // The details of each error (the whole file name where the message shortens it).
    QStringList errorDetails;
    // The answer about a file another process holds, and each such question.
    WindowPrompts::HeldChoice heldChoice = WindowPrompts::HeldChoice::cancel;
    struct HeldQuestion {
        QString path;
        DocumentLock::Attempt found;
    };
    std::vector<HeldQuestion> heldQuestions;
    // The answer about the way back of a save cut short, and each such question.
    WindowPrompts::InterruptedChoice interruptedChoice = WindowPrompts::InterruptedChoice::cancel;
    struct InterruptedQuestion {
        QString path;
        DocumentFile::WayBack copy;
    };
    std::vector<InterruptedQuestion> interruptedQuestions;

    void install()
    {
        WindowPrompts p;
        p.askSaveChanges = [this](QWidget*, const QString&) {
            ++saveQuestions;
            return choice;
        };
        p.askOpenPath = [](QWidget*) { return std::optional<QString>(); };
        p.askSavePath = [this](QWidget*, const QString&) { return savePath; };
        p.askReplace = [this](QWidget*, const QString&) {
            ++replaceQuestions;
            return replace;
        };
        p.askChangedOnDisk = [this](QWidget*, const QString&, bool gone) {
            changedQuestions.push_back(gone);
            return changedChoice;
        };
        p.askRepairedSave = [this](QWidget*, const QString&, const CasesLeftOut& leftOut) {
            ++repairedQuestions;
            repairedLeftOut = leftOut;
            return repairedChoice;
        };
        p.showError = [this](QWidget*, const QString& message, const QString& detail) {
            errors << message;
            errorDetails << detail;
        };
        p.askHeldFile = [this](QWidget*, const QString& path, const DocumentLock::Attempt& found) {
            heldQuestions.push_back({path, found});
            return heldChoice;
        };
        p.askInterruptedSave = [this](QWidget*, const QString& path, const DocumentFile::WayBack& copy) {
            interruptedQuestions.push_back({path, copy});
            return interruptedChoice;
        };
        setWindowPrompts(p);
    }

    // Closes every window, dropping what it holds, and lets them go.
    void closeEveryWindow();
};

// Closes every window, each asking what its prompts say, and lets them go.
inline void closeEveryWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void FakePrompts::closeEveryWindow()
{
    choice = WindowPrompts::SaveChoice::discard;
    test::closeEveryWindow();
}

inline QList<DocumentWindow*> documentWindows()
{
    QList<DocumentWindow*> list;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<DocumentWindow*>(w); d && d->isVisible())
            list << d;
    return list;
}

// Opens the windows of a launch as the program does, through its launch queue (one new document
// without files), and waits until the queue is done; whether a window is open.
inline bool launch(const QStringList& files)
{
    LaunchQueue queue;
    StartRequest request;
    request.files = files;
    queue.add(request);
    // The limit only keeps a broken test from hanging.
    const QDeadlineTimer deadline(30000);
    while (queue.waiting() > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return queue.waiting() == 0 && !documentWindows().isEmpty();
}

// A window's title as the window system gets it: Qt's modified mark put in or left out.
inline QString shownTitle(QWidget* window)
{
    window->winId();
    return window->windowHandle()->title();
}

} // namespace tavix::test
