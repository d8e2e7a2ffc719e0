#include "app/DocumentWindow.h"

#include "app/ContentView.h"
#include "app/errorNotice.h"
#include "app/interruptedSaveQuestion.h"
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
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>

namespace tavix {

namespace {

// The file dialogs and the save question speak the interface language, as the pages do: the program
// gives them every text of its own, and Qt's buttons follow the translations loaded for it.
QString fileFilter()
{
    return localizedString("document.fileFilter") + QStringLiteral(" (*.lps)");
}

// The answer to a question whether to write over the window's file: write over it (destructive
// role), save under another name (accept role) or not.
WindowPrompts::ChangedChoice writeOverChoice(const std::unique_ptr<QMessageBox>& box)
{
    box->exec();
    const QMessageBox::ButtonRole role = box->buttonRole(box->clickedButton());
    if (role == QMessageBox::DestructiveRole)
        return WindowPrompts::ChangedChoice::overwrite;
    if (role == QMessageBox::AcceptRole)
        return WindowPrompts::ChangedChoice::saveAs;
    return WindowPrompts::ChangedChoice::cancel;
}

WindowPrompts dialogPrompts()
{
    WindowPrompts p;
    p.askSaveChanges = [](QWidget* parent, const QString& name) {
        const std::unique_ptr<QMessageBox> box(makeSaveChangesQuestion(parent, name));
        box->exec();
        const QMessageBox::ButtonRole role = box->buttonRole(box->clickedButton());
        if (role == QMessageBox::AcceptRole)
            return WindowPrompts::SaveChoice::save;
        if (role == QMessageBox::DestructiveRole)
            return WindowPrompts::SaveChoice::discard;
        return WindowPrompts::SaveChoice::cancel;
    };
    p.askOpenPath = [](QWidget* parent) -> std::optional<QString> {
        const QString title = localizedString("menu.open");
        const QString path = QFileDialog::getOpenFileName(parent, title, QString(), fileFilter());
        if (path.isEmpty())
            return std::nullopt;
        return path;
    };
    p.askSavePath = [](QWidget* parent, const QString& suggested) -> std::optional<QString> {
        const std::unique_ptr<QFileDialog> dialog(makeSaveAsDialog(parent, suggested));
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return std::nullopt;
        return dialog->selectedFiles().constFirst();
    };
    p.askReplace = [](QWidget* parent, const QString& path) {
        const std::unique_ptr<QMessageBox> box(makeReplaceQuestion(parent, path));
        box->exec();
        return box->buttonRole(box->clickedButton()) == QMessageBox::AcceptRole;
    };
    p.askChangedOnDisk = [](QWidget* parent, const QString& path, bool gone) {
        return writeOverChoice(std::unique_ptr<QMessageBox>(makeChangedOnDiskQuestion(parent, path, gone)));
    };
    p.showError = [](QWidget* parent, const QString& message, const QString& detail) {
        ErrorNotice::instance().tell(parent, message, detail);
    };
    p.askRepairedSave = [](QWidget* parent, const QString& path) {
        return writeOverChoice(std::unique_ptr<QMessageBox>(makeRepairedSaveQuestion(parent, path)));
    };
    p.askHeldFile = [](QWidget* parent, const QString& path, const DocumentLock::Attempt& found) {
        const std::unique_ptr<QMessageBox> box(makeHeldFileQuestion(parent, path, found));
        box->exec();
        const QMessageBox::ButtonRole role = box->buttonRole(box->clickedButton());
        if (role == QMessageBox::AcceptRole)
            return WindowPrompts::HeldChoice::openReadOnly;
        if (role == QMessageBox::DestructiveRole)
            return WindowPrompts::HeldChoice::takeOver;
        return WindowPrompts::HeldChoice::cancel;
    };
    return p;
}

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

// Tells the user of a failure about a file, naming a long file by a shortened name; the whole name
// stands in the box's details.
void tellFailure(QWidget* parent, const DocumentController::Outcome& outcome, const QString& path)
{
    const QString shown = elidedPath(path);
    windowPrompts().showError(parent, DocumentController::message(outcome, isolatedText(shown)),
                              shown == path ? QString() : isolatedText(path));
}

// Tells, once, of the copies of earlier saves cut short that stay beside a file now whole: who may
// remove them, and that they are no way back any more.
void tellCopiesLeft(QWidget* parent, const DocumentController::Outcome& outcome)
{
    for (const CopyLeft& copy : outcome.copiesLeft)
        windowPrompts().showError(parent,
                                  systemLocalizedString("document.interruptedSave.copyStays")
                                      .arg(isolatedText(elidedPath(copy.path)), isolatedText(userNameOf(copy.owner))),
                                  elidedPath(copy.path) == copy.path ? QString() : copy.path);
}

QPointer<PreferencesWindow>& openPreferences()
{
    static QPointer<PreferencesWindow> window;
    return window;
}

// A lock's time as the boxes about it show it: the local day and minute.
} // namespace

QString heldFileMessage(const QString& path, const std::optional<LockHolder>& holder)
{
    const QString name = isolatedText(elidedPath(QFileInfo(path).fileName()));
    if (!holder)
        return localizedString("document.lock.heldUnknown").arg(name);
    return localizedString("document.lock.held")
        .arg(name, isolatedText(holder->user), isolatedText(holder->host), QString::number(holder->processId),
             shownMoment(holder->since));
}

QString heldFileMessage(const QString& path, const DocumentLock::Attempt& found)
{
    const QString name = isolatedText(elidedPath(QFileInfo(path).fileName()));
    if (found.result == DocumentLock::Attempt::Result::blocked)
        return localizedString("document.lock.blocked")
            .arg(name, DocumentAccess::lockReason(found, TextLookup::interfaceLanguage));
    if (found.left && found.holder)
        return localizedString("document.lock.left")
            .arg(name, isolatedText(found.holder->user), isolatedText(found.holder->host),
                 QString::number(found.holder->processId), shownMoment(found.holder->since),
                 isolatedText(elidedPath(found.lockPath)), found.reason());
    if (found.left)
        return localizedString("document.lock.leftUnknown")
            .arg(name, isolatedText(elidedPath(found.lockPath)), found.reason());
    return heldFileMessage(path, found.holder);
}

QMessageBox* makeSaveChangesQuestion(QWidget* parent, const QString& documentName)
{
    QMessageBox* box = plainMessageBox(QMessageBox::Warning,
                                       localizedString("document.saveChangesQuestion").arg(isolatedText(documentName)),
                                       localizedString("document.saveChangesInfo"), parent);
    QPushButton* save = box->addButton(localizedString("menu.save"), QMessageBox::AcceptRole);
    box->addButton(localizedString("document.discard"), QMessageBox::DestructiveRole);
    box->addButton(localizedString("document.cancel"), QMessageBox::RejectRole);
    box->setDefaultButton(save);
    return box;
}

QMessageBox* makeReplaceQuestion(QWidget* parent, const QString& path)
{
    QMessageBox* box = plainMessageBox(QMessageBox::Warning,
                                       localizedString("document.replaceQuestion")
                                           .arg(isolatedText(elidedPath(QFileInfo(path).fileName()))),
                                       isolatedText(elidedPath(QFileInfo(path).absolutePath())), parent);
    box->addButton(localizedString("document.replace"), QMessageBox::AcceptRole);
    box->setDefaultButton(box->addButton(localizedString("document.cancel"), QMessageBox::RejectRole));
    return box;
}

QMessageBox* makeChangedOnDiskQuestion(QWidget* parent, const QString& path, bool gone)
{
    const QString name = isolatedText(elidedPath(QFileInfo(path).fileName()));
    QMessageBox* box = plainMessageBox(QMessageBox::Warning,
                                       localizedString(gone ? textKey("document.changedOnDisk.gone")
                                                            : textKey("document.changedOnDisk.changed"))
                                           .arg(name),
                                       localizedString(gone ? textKey("document.changedOnDisk.goneInfo")
                                                            : textKey("document.changedOnDisk.changedInfo")),
                                       parent);
    box->addButton(localizedString("document.overwrite"), QMessageBox::DestructiveRole);
    box->addButton(localizedString("menu.saveAs"), QMessageBox::AcceptRole);
    box->setDefaultButton(box->addButton(localizedString("document.cancel"), QMessageBox::RejectRole));
    return box;
}

QMessageBox* makeHeldFileQuestion(QWidget* parent, const QString& path, const DocumentLock::Attempt& found)
{
    const bool mayTakeOver = found.stale && found.holder;
    QMessageBox* box =
        plainMessageBox(QMessageBox::Warning, heldFileMessage(path, found),
                        mayTakeOver ? localizedString("document.lock.staleInfo").arg(shownMoment(found.holder->renewed))
                                    : localizedString("document.lock.readOnlyInfo"),
                        parent);
    box->setDefaultButton(box->addButton(localizedString("document.lock.openReadOnly"), QMessageBox::AcceptRole));
    if (mayTakeOver)
        box->addButton(localizedString("document.lock.takeOver"), QMessageBox::DestructiveRole);
    box->addButton(localizedString("document.cancel"), QMessageBox::RejectRole);
    return box;
}

QMessageBox* makeRepairedSaveQuestion(QWidget* parent, const QString& path)
{
    QMessageBox* box = plainMessageBox(QMessageBox::Warning,
                                       localizedString("document.repairedSave.question")
                                           .arg(isolatedText(elidedPath(QFileInfo(path).fileName()))),
                                       localizedString("document.repairedSave.info"), parent);
    box->addButton(localizedString("document.repairedSave.overwrite"), QMessageBox::DestructiveRole);
    box->addButton(localizedString("menu.saveAs"), QMessageBox::AcceptRole);
    box->setDefaultButton(box->addButton(localizedString("document.cancel"), QMessageBox::RejectRole));
    return box;
}

QFileDialog* makeSaveAsDialog(QWidget* parent, const QString& suggestedPath)
{
    auto* dialog = new QFileDialog(parent, localizedString("menu.saveAs"), QString(), fileFilter());
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // The dialog completes the name itself, so that the window's checks and its question about
    // replacing a file are about the very file that will be written ("site" becomes "site.lps").
    dialog->setDefaultSuffix(QStringLiteral("lps"));
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->selectFile(suggestedPath);
    return dialog;
}

WindowPrompts& windowPrompts()
{
    static WindowPrompts prompts = dialogPrompts();
    return prompts;
}

void setWindowPrompts(WindowPrompts prompts)
{
    windowPrompts() = std::move(prompts);
}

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
    connect(controller_.get(), &DocumentController::filePathChanged, this, [this] { updateTitle(); });
    connect(controller_.get(), &DocumentController::readOnlyChanged, this, [this] {
        updateTitle();
        noteLock();
    });
    controller_->setClaimsFile(true);
    updateTitle();
    keepOnScreen(this, QSize(1200, 800));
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
    QString name = isolatedText(controller_->displayName());
    if (controller_->isReadOnly())
        name += QLatin1Char(' ') + localizedString("document.readOnlyMark");
    setWindowTitle(QStringLiteral("%1[*] — %2").arg(name, QCoreApplication::applicationName()));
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
    return controller_->isReadOnly();
}

bool DocumentWindow::save()
{
    finishTyping();
    DocumentFile::SaveQuestions questions;
    questions.askChangedOnDisk = [this](const QString& path, bool gone) {
        return windowPrompts().askChangedOnDisk(this, path, gone);
    };
    if (windowPrompts().askRepairedSave)
        questions.askRepaired = [this](const QString& path) { return windowPrompts().askRepairedSave(this, path); };
    const auto outcome = controller_->save(questions);
    if (outcome.saveAsInstead)
        return saveAs();
    if (!outcome.ok && !outcome.errorKey.isEmpty())
        tellFailure(this, outcome, *controller_->filePath());
    tellCopiesLeft(this, outcome);
    return outcome.ok;
}

bool DocumentWindow::saveAs()
{
    finishTyping();
    const QString suggested = controller_->filePath().value_or(controller_->displayName() + QStringLiteral(".lps"));
    const auto path = windowPrompts().askSavePath(this, suggested);
    if (!path)
        return false;
    // Two windows bound to one file would each save over the other's work: refused before any
    // question about replacing it.
    if (DocumentWindow* other = windowShowing(*path); other && other != this) {
        DocumentController::Outcome refused;
        refused.errorKey = QStringLiteral("document.saveFailed.openElsewhere");
        tellFailure(this, refused, *path);
        return false;
    }
    // The document refuses a file it may not write, and one another holds (naming who), before it
    // asks whether to replace it.
    DocumentFile::SaveAsQuestions questions;
    questions.tellHeld = [this](const QString& file, const DocumentLock::Attempt& found) {
        const QString shown = elidedPath(file);
        windowPrompts().showError(this, heldFileMessage(file, found), shown == file ? QString() : isolatedText(file));
    };
    if (windowPrompts().askReplace)
        questions.askReplace = [this](const QString& file) { return windowPrompts().askReplace(this, file); };
    const auto outcome = controller_->saveAs(*path, questions);
    if (!outcome.ok && !outcome.errorKey.isEmpty())
        tellFailure(this, outcome, *path);
    tellCopiesLeft(this, outcome);
    noteLock();
    return outcome.ok;
}

void DocumentWindow::noteLock()
{
    // A note in the window, not a box: a start of many such files must not raise a box for each.
    if (controller_->lockNote().isEmpty()) {
        if (auto* note = findChild<QStatusBar*>())
            note->clearMessage();
        return;
    }
    const QString name = isolatedText(controller_->displayName());
    statusBar()->showMessage(localizedString("document.lock.unavailable")
                                 .arg(name, controller_->lockNote().text(TextLookup::interfaceLanguage)));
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
    if (maySaveChanges()) {
        controller_->releaseFile();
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
        if (!window || !window->isVisible() || !window->controller().filePath())
            continue;
        if (isSameFile(*window->controller().filePath(), path))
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
    DocumentController::Outcome outcome;
    if (path) {
        // The document claims its file before it reads it; the questions about a lock in the way
        // are the window's to ask.
        const auto askHeld = [messageParent](const QString& absolute, const DocumentLock::Attempt& found) {
            printError(consoleText(heldFileMessage(absolute, found)));
            return windowPrompts().askHeldFile ? windowPrompts().askHeldFile(messageParent, absolute, found)
                                               : WindowPrompts::HeldChoice::cancel;
        };
        const auto askInterrupted = [messageParent](const QString& absolute, const InterruptedSave& left) {
            return interruptedSaveQuestion()(messageParent, absolute, left);
        };
        outcome = controller->openToEdit(*path, askHeld, askInterrupted);
        if (!outcome.ok) {
            // No error key: the user chose to open nothing.
            if (!outcome.errorKey.isEmpty())
                tellFailure(messageParent, outcome, QFileInfo(*path).absoluteFilePath());
            return nullptr;
        }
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
