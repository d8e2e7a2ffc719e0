#include "app/DocumentWindow.h"

#include "app/ContentView.h"
#include "app/errorNotice.h"
#include "app/fileWorkDialog.h"
#include "document/documentController.h"
#include "forms/images.h"
#include "forms/numberLineEdit.h"
#include "document/lpsDoc.h"
#include "app/preferencesWindow.h"
#include "app/windowPlacement.h"
#include "platform/fileAccess.h"
#include "platform/localization.h"
#include "platform/console.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>

namespace tavix {

namespace {

// The keys of an action: those of the platform theme for its standard key, and the key every Linux
// desktop uses for it, which plain X11 themes leave out (Save As has none there).
QList<QKeySequence> standardKeys(QKeySequence::StandardKey standard, const QKeySequence& conventional)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    if (!keys.contains(conventional))
        keys.prepend(conventional);
    return keys;
}

// A menu of the menu bar. Its title's first letter is its mnemonic; the Latin letter that Linux
// applications give the menu (Alt+F for File) opens it as well, whatever the interface language
// and the keyboard layout.
QMenu* addBarMenu(QMainWindow* window, const QString& title, Qt::Key latin)
{
    const QString shown = title.contains(QLatin1Char('&')) ? title : QLatin1Char('&') + title;
    QMenu* menu = window->menuBar()->addMenu(shown);
    const QKeySequence alias(Qt::ALT | latin);
    if (QKeySequence::mnemonic(shown) != alias) {
        auto* open = new QShortcut(alias, window);
        QObject::connect(open, &QShortcut::activated, menu,
                         [window, menu] { window->menuBar()->setActiveAction(menu->menuAction()); });
    }
    return menu;
}

// The document window opened last: the next one lies a step from it.
QPointer<QWidget>& lastOpened()
{
    static QPointer<QWidget> window;
    return window;
}

// The window a new document window is cascaded from: the one opened last while it shows, else the
// active document window; none where no document window shows.
const QWidget* windowBefore()
{
    if (lastOpened() && lastOpened()->isVisible())
        return lastOpened();
    return qobject_cast<DocumentWindow*>(QApplication::activeWindow());
}

QPointer<PreferencesWindow>& openPreferences()
{
    static QPointer<PreferencesWindow> window;
    return window;
}

// A lock's time as the boxes about it show it: the local day and minute.
} // namespace


DocumentWindow::DocumentWindow(std::unique_ptr<DocumentController> controller, QWidget* parent)
    : QMainWindow(parent)
    , controller_(std::move(controller))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("documentWindow"));
    content_ = new ContentView(*controller_, this);
    setCentralWidget(content_);
    buildMenus();
    connect(controller_.get(), &DocumentController::modifiedChanged, this, [this] { updateTitle(); });
    DocumentFile& file = controller_->file();
    connect(&file, &DocumentFile::pathChanged, this, [this] { updateTitle(); });
    connect(&file, &DocumentFile::readOnlyChanged, this, [this] {
        updateTitle();
        noteLock();
    });
    file.setClaims(true);
    updateTitle();
    keepOnScreen(this, QSize(1200, 800), windowBefore());
    lastOpened() = this;
}

DocumentWindow::~DocumentWindow() = default;

void DocumentWindow::buildMenus()
{
    const auto text = [](const char* key) { return systemLocalizedString(QString::fromUtf8(key)); };

    QMenu* file = addBarMenu(this, text(textKey("menu.file")), Qt::Key_F);
    file->setObjectName(QStringLiteral("fileMenu"));
    QAction* newAction = file->addAction(text(textKey("menu.new")), this, [] { openWindow(); });
    newAction->setObjectName(QStringLiteral("newAction"));
    newAction->setShortcuts(standardKeys(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)));
    QAction* openAction = file->addAction(text(textKey("menu.open")), this, [this] {
        if (const auto path = windowPrompts().askOpenPath(this))
            openWindow(*path, this);
    });
    openAction->setObjectName(QStringLiteral("openAction"));
    openAction->setShortcuts(standardKeys(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)));
    file->addSeparator();
    QAction* saveAction = file->addAction(text(textKey("menu.save")), this, [this] { save(); });
    saveAction->setObjectName(QStringLiteral("saveAction"));
    saveAction->setShortcuts(standardKeys(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)));
    QAction* saveAsAction = file->addAction(text(textKey("menu.saveAs")), this, [this] { saveAs(); });
    saveAsAction->setObjectName(QStringLiteral("saveAsAction"));
    saveAsAction->setShortcuts(standardKeys(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    file->addSeparator();
    QAction* closeAction = file->addAction(text(textKey("menu.close")), this, &QWidget::close);
    closeAction->setObjectName(QStringLiteral("closeAction"));
    closeAction->setShortcuts(standardKeys(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W)));
    QAction* quitAction = file->addAction(text(textKey("menu.quit")), qApp, [] {
        // Every window asks about its own changes; one "cancel" keeps the application running.
        QApplication::closeAllWindows();
    });
    quitAction->setObjectName(QStringLiteral("quitAction"));
    quitAction->setShortcuts(standardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    quitAction->setMenuRole(QAction::QuitRole);

    QMenu* edit = addBarMenu(this, text(textKey("menu.edit")), Qt::Key_E);
    edit->setObjectName(QStringLiteral("editMenu"));
    QAction* preferences = edit->addAction(text(textKey("Preferences...")), this, [] { showPreferences(); });
    preferences->setObjectName(QStringLiteral("preferencesAction"));
    // Every window carries this action: a window-wide shortcut, or two windows would claim the
    // same key and Qt would run neither.
    preferences->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    preferences->setShortcutContext(Qt::WindowShortcut);
    preferences->setMenuRole(QAction::PreferencesRole);

    QMenu* view = addBarMenu(this, text(textKey("menu.view")), Qt::Key_V);
    view->setObjectName(QStringLiteral("viewMenu"));
    QAction* sidebarAction = view->addAction(text(textKey("menuButton.openSidebar")), this, [] { toggleSidebar(); });
    sidebarAction->setObjectName(QStringLiteral("openSidebarAction"));

    QToolBar* toolbar = addToolBar(text(textKey("menu.view")));
    toolbar->setObjectName(QStringLiteral("windowToolbar"));
    toolbar->setMovable(false);
    QAction* toggle = toolbar->addAction(imageIcon(QStringLiteral("sidebar.toggle")),
                                         text(textKey("menuButton.openSidebar")), this, [] { toggleSidebar(); });
    toggle->setObjectName(QStringLiteral("sidebarButton"));
}

void DocumentWindow::updateTitle()
{
    // Qt reads every "[*]" of a title as the place of its modified mark and shows "[*][*]" as a
    // name's own "[*]": doubled, the name's are left alone and only the one after it marks.
    QString name = isolatedText(controller_->displayName()).replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    if (controller_->file().isReadOnly())
        name += QLatin1Char(' ') + localizedString("document.readOnlyMark");
    // A left-to-right mark first: a window manager that reads past the isolate takes the title's
    // direction from its first strong character, which a right-to-left name would otherwise be.
    setWindowTitle(QStringLiteral("%1%2[*] — %3").arg(QChar(0x200e), name, QCoreApplication::applicationName()));
    setWindowModified(controller_->isModified());
}

void DocumentWindow::finishTyping()
{
    // A number typed and not yet entered is part of the document the user sees.
    if (auto* field = qobject_cast<NumberLineEdit*>(focusWidget()))
        field->finishTyping();
}

bool DocumentWindow::isOpenedReadOnly() const
{
    return controller_->file().isReadOnly();
}

bool DocumentWindow::save()
{
    finishTyping();
    FileWorkDialog work(FileWorkProgress::Kind::saving, controller_->file().path().value_or(controller_->displayName()),
                        this);
    const auto outcome = controller_->save(saveQuestions(this, controller_->doc()), work.hook());
    if (outcome.state == DocumentFile::Outcome::State::saveAsInstead)
        return saveAs();
    if (!outcome.errorKey.isEmpty())
        tellFailure(this, outcome, *controller_->file().path());
    tellCopiesLeft(this, outcome);
    return outcome.ok();
}

bool DocumentWindow::saveAs()
{
    finishTyping();
    const DocumentFile& file = controller_->file();
    const QString suggested = file.path().value_or(controller_->displayName() + QStringLiteral(".lps"));
    const auto path = windowPrompts().askSavePath(this, suggested);
    if (!path)
        return false;
    // Two windows bound to one file would each save over the other's work: refused before any
    // question about replacing it.
    if (DocumentWindow* other = windowShowing(*path); other && other != this) {
        DocumentFile::Outcome refused;
        refused.errorKey = QStringLiteral("document.saveFailed.openElsewhere");
        tellFailure(this, refused, *path);
        return false;
    }
    // The document refuses a file it may not write, and one another holds (naming who), before it
    // asks whether to replace it.
    const auto outcome = [&] {
        FileWorkDialog work(FileWorkProgress::Kind::saving, *path, this);
        return controller_->saveAs(*path, saveAsQuestions(this, controller_->doc()), work.hook());
    }();
    if (outcome.state == DocumentFile::Outcome::State::saveAsInstead)
        return saveAs();
    if (!outcome.errorKey.isEmpty())
        tellFailure(this, outcome, *path);
    tellCopiesLeft(this, outcome);
    noteLock();
    return outcome.ok();
}

void DocumentWindow::noteLock()
{
    // A note in the window, not a box: a start of many such files must not raise a box for each.
    const AccessReason& lockNote = controller_->file().lockNote();
    if (lockNote.isEmpty()) {
        if (auto* note = findChild<QStatusBar*>())
            note->clearMessage();
        return;
    }
    const QString name = isolatedText(controller_->displayName());
    statusBar()->showMessage(
        localizedString("document.lock.unavailable").arg(name, lockNote.text(TextLookup::interfaceLanguage)));
}

bool DocumentWindow::maySaveChanges()
{
    finishTyping();
    if (!controller_->isModified())
        return true;
    switch (windowPrompts().askSaveChanges(this, controller_->displayName())) {
    case WindowPrompts::SaveChoice::save: return save();
    case WindowPrompts::SaveChoice::discard: return true;
    case WindowPrompts::SaveChoice::cancel: break;
    }
    return false;
}

void DocumentWindow::closeEvent(QCloseEvent* event)
{
    // A window whose file is being read or written for it (a quit asked from another window) stays
    // until the work is done.
    if (FileWorkDialog::runsOver(this))
        return event->ignore();
    if (maySaveChanges()) {
        controller_->file().release();
        event->accept();
    } else
        event->ignore();
}

void DocumentWindow::changeEvent(QEvent* event)
{
    // A language chosen in the preferences reaches the section headers when the window is
    // active again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        content_->refreshTexts();
    QMainWindow::changeEvent(event);
}

DocumentWindow* DocumentWindow::windowShowing(const QString& path)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<DocumentWindow*>(widget);
        // A window on its way out (closed, waiting for deletion) shows nothing any more.
        if (!window || !window->isVisible() || !window->controller().file().path())
            continue;
        if (isSameFile(*window->controller().file().path(), path))
            return window;
    }
    return nullptr;
}

DocumentWindow* DocumentWindow::openWindow(const std::optional<QString>& path, QWidget* messageParent)
{
    // A file already shown is not read a second time: two windows on one file would each save over
    // the other's edits. Its window comes to the front instead.
    if (path) {
        if (DocumentWindow* shown = windowShowing(*path)) {
            shown->showNormal();
            shown->raise();
            shown->activateWindow();
            return shown;
        }
    }
    auto controller = std::make_unique<DocumentController>();
    DocumentFile::Outcome outcome;
    if (path) {
        // The document claims its file before it reads it; the questions about a lock in the way
        // and about the way back of a save cut short are the window's to ask. A long reading shows
        // over the window it was asked from, or over the whole program where none shows yet.
        QWidget* over = messageParent && messageParent->isVisible() ? messageParent : nullptr;
        FileWorkDialog work(FileWorkProgress::Kind::opening, QFileInfo(*path).absoluteFilePath(), over);
        outcome = controller->openToEdit(*path, heldQuestion(messageParent), interruptedSaveQuestion(messageParent),
                                         work.hook());
        if (!outcome.errorKey.isEmpty())
            tellFailure(messageParent, outcome, QFileInfo(*path).absoluteFilePath());
        if (!outcome.written())
            return nullptr;
    }
    auto* window = new DocumentWindow(std::move(controller));
    window->noteLock();
    window->show();
    if (path) {
        tellRepairs(window, *path, window->controller_->doc().repairs());
        tellCopiesLeft(window, outcome);
    }
    return window;
}

void toggleSidebar()
{
    auto* window = qobject_cast<DocumentWindow*>(QApplication::activeWindow());
    if (window)
        window->contentView()->toggleSidebar();
}

void showPreferences()
{
    // The panes are made anew each time, so that their titles follow the language in force; the
    // window from an earlier use gives way to the new one.
    if (PreferencesWindow* old = openPreferences())
        old->close();
    // Over the document window in use, as its dialog.
    QWidget* owner = qobject_cast<DocumentWindow*>(QApplication::activeWindow());
    if (!owner)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<DocumentWindow*>(w) && w->isVisible())
                owner = w;
    auto* window = new PreferencesWindow({makeGeneralPane(), makeLanguagePane()}, owner);
    openPreferences() = window;
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace tavix
