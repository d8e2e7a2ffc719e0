// What a window shows while a file is read or written for it: a dialog naming the file, over the
// window (or over the whole program where none shows yet), with Cancel for an open, which leaves
// nothing behind; meanwhile requests from outside wait and the window stays.
#include "app/DocumentWindow.h"
#include "app/Tavix2App.h"
#include "app/fileWorkDialog.h"
#include "app/launchQueue.h"
#include "document/documentController.h"
#include "document/documentLock.h"
#include "document/lpsDoc.h"
#include "document/lpsProject.h"
#include "platform/console.h"
#include "platform/localization.h"
#include "support/captured_stderr.h"
#include "support/document_windows.h"
#include "support/risk_cases.h"
#include "support/wait.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace tavix;

namespace {

using test::documentWindows;
using test::FakePrompts;

class FileWork : public ::testing::Test {
protected:
    void SetUp() override
    {
        prepareApplication(*qApp);
        prompts.install();
        // Shown at its first step, so that a test need not wait for it.
        FileWorkDialog::setShowAfterMsForTesting(0);
    }
    void TearDown() override
    {
        FileWorkDialog::setShowAfterMsForTesting(std::nullopt);
        prompts.closeEveryWindow();
    }
    // A project large enough that its reading tells how far it has come many times.
    QString largeFile()
    {
        const QString path = dir.filePath("large.lps");
        EXPECT_TRUE(writeProjectFile(*test::largeProject(5, 250, 250), path));
        return path;
    }
    // The dialog of the work running now, once it shows.
    static QProgressDialog* shownDialog()
    {
        FileWorkDialog* work = FileWorkDialog::current();
        QProgressDialog* dialog = work ? work->dialog() : nullptr;
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }
    // Runs `user` each time the windows may take input while a file is worked on (from within the
    // work, as a click on its dialog is taken), until it answers true.
    void whileWorking(std::function<bool(QProgressDialog&)> user)
    {
        user_ = std::move(user);
        auto* timer = new QTimer(qApp);
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer] {
            if (QProgressDialog* dialog = shownDialog(); dialog && user_(*dialog))
                timer->deleteLater();
        });
        timer->start();
        timers_ << timer;
    }
    FakePrompts prompts;
    QTemporaryDir dir;

private:
    std::function<bool(QProgressDialog&)> user_;
    QList<QPointer<QTimer>> timers_;
};

QPushButton* cancelButton(QProgressDialog& dialog)
{
    return dialog.findChild<QPushButton*>();
}

} // namespace

// The dialog says which file is read or written, its name set apart from the program's words, and
// steps on with the work; it is window-modal over the window, application-modal where none shows.
// An open's Cancel stops the work at its next step; a save has no Cancel, and neither Escape nor
// closing its dialog stops it. A window whose file is worked on stays when a quit would close it.
TEST_F(FileWork, TheDialogNamesTheFileAndOnlyAnOpenMayBeCancelled)
{
    setSystemLanguageForTesting(QStringLiteral("ru"));
    struct Row {
        const char* what;
        FileWorkProgress::Kind kind;
        bool overWindow;
        const char* text; // %1: the file's name as read
    };
    // clang-format off
    const Row rows[] = {
        {"an open at start", FileWorkProgress::Kind::opening, false, "Открывается файл «%1»…"},
        {"an open from a window", FileWorkProgress::Kind::opening, true, "Открывается файл «%1»…"},
        {"a save", FileWorkProgress::Kind::saving, true, "Сохраняется файл «%1»…"},
    };
    // clang-format on
    const QString name = QString::fromUtf8("\u202eспл.lps");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        DocumentWindow* window = r.overWindow ? DocumentWindow::openWindow() : nullptr;
        {
            FileWorkDialog work(r.kind, dir.filePath(name), window);
            const WorkProgress hook = work.hook();
            EXPECT_EQ(work.dialog(), nullptr) << "made before the work began";
            // The work steps on: a fake reader or writer.
            int step = 0;
            while (step < 10 && !shownDialog())
                ASSERT_TRUE(hook(0.05 * ++step));
            QProgressDialog* dialog = shownDialog();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->labelText(), QString::fromUtf8(r.text).arg(isolatedText(name)));
            EXPECT_EQ(dialog->findChild<QProgressBar*>()->value(), step * 50);
            EXPECT_EQ(dialog->windowModality(), r.overWindow ? Qt::WindowModal : Qt::ApplicationModal);
            EXPECT_EQ(dialog->parentWidget(), window);
            if (window) {
                EXPECT_FALSE(window->close());
                EXPECT_TRUE(window->isVisible());
            }
            if (r.kind == FileWorkProgress::Kind::opening) {
                ASSERT_NE(cancelButton(*dialog), nullptr);
                EXPECT_EQ(cancelButton(*dialog)->text(), QString::fromUtf8("Отмена"));
                QTest::mouseClick(cancelButton(*dialog), Qt::LeftButton);
                EXPECT_FALSE(hook(0.9));
                EXPECT_FALSE(dialog->isVisible());
            } else {
                EXPECT_EQ(cancelButton(*dialog), nullptr);
                QTest::keyClick(dialog, Qt::Key_Escape);
                dialog->close();
                EXPECT_TRUE(hook(0.9));
                EXPECT_TRUE(dialog->isVisible());
            }
        }
        EXPECT_FALSE(FileWorkDialog::running());
        if (window) {
            EXPECT_TRUE(window->close());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    setSystemLanguageForTesting(std::nullopt);
}

// An open the user cancels is no failure: no window, no box, no line on the console, and the lock
// it took is gone, so that the file opens again at once; the window it was asked from is as it was.
TEST_F(FileWork, ACancelledOpenLeavesNothingBehind)
{
    const QString path = largeFile();
    DocumentWindow* from = DocumentWindow::openWindow();
    ASSERT_NE(from, nullptr);
    from->controller().doc().project().setName("edited");
    int clicks = 0;
    whileWorking([&](QProgressDialog& dialog) {
        ++clicks;
        QTest::mouseClick(cancelButton(dialog), Qt::LeftButton);
        return true;
    });
    test::CapturedStderr console;
    EXPECT_EQ(DocumentWindow::openWindow(path, from), nullptr);
    EXPECT_EQ(console.take().find("ERROR"), std::string::npos);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join('\n').toStdString();
    EXPECT_EQ(documentWindows(), QList<DocumentWindow*>{from});
    EXPECT_EQ(from->controller().doc().project().name(), "edited");
    EXPECT_FALSE(QFileInfo::exists(DocumentLock::lockPathFor(QFileInfo(path).absoluteFilePath())));
    // Opened again, nobody cancels: it opens, with no question of a lock in the way.
    DocumentWindow* opened = DocumentWindow::openWindow(path, from);
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(prompts.heldQuestions.empty());
    EXPECT_EQ(opened->controller().doc().project().rsk().size(), 5u);
}

// A request from outside that comes while a file is read waits until the reading is done: no window
// opens from within it.
TEST_F(FileWork, AStartRequestWaitsWhileAFileIsRead)
{
    const QString path = largeFile();
    LaunchQueue queue;
    qsizetype waitingWithin = -1;
    int windowsWithin = -1;
    whileWorking([&](QProgressDialog&) {
        queue.add(StartRequest{});
        // The queue's turn comes and goes while the reading runs.
        QCoreApplication::processEvents();
        waitingWithin = queue.waiting();
        windowsWithin = int(documentWindows().size());
        return true;
    });
    DocumentWindow* opened = DocumentWindow::openWindow(path);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(waitingWithin, 1);
    EXPECT_EQ(windowsWithin, 0);
    // Once it is done, the request is taken.
    EXPECT_TRUE(test::waitUntil([&] { return queue.waiting() == 0; }));
    EXPECT_EQ(documentWindows().size(), 2);
}
