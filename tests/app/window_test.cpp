// Document windows: launching, the title with the modified mark, saving, closing with unsaved
// changes, the sidebar command and the preferences shortcut.
#include "app/ContentView.h"
#include "app/process_edge/commandLine.h"
#include "app/DocumentWindow.h"
#include "app/errorNotice.h"
#include "app/launchQueue.h"
#include "app/Tavix2App.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "app/languageSettingsView.h"
#include "app/preferencesWindow.h"
#include "platform/console.h"
#include "platform/fileRepairs.h"
#include "platform/keyedUnarchiver.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "risk_model/riskObject.h"
#include "support/as_user.h"
#include "support/captured_stderr.h"
#include "support/cases_left_out.h"
#include "support/document_windows.h"
#include "support/interrupted_save.h"
#include "support/scoped_tmpfs.h"
#include "support/shots.h"
#include "support/test_support.h"
#include "support/wait.h"
#include "platform/interruptedSave.h"
#include "platform/diskDoor.h"


#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QScreen>
#include <QHeaderView>
#include <QTreeView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tavix;

namespace {

using test::documentWindows;
using test::FakePrompts;

class Windows : public ::testing::Test {
protected:
    void SetUp() override
    {
        prepareApplication(*qApp);
        prompts.install();
    }
    void TearDown() override { prompts.closeEveryWindow(); }
    QString projectFile(const QString& name)
    {
        LpsProject p;
        const QString path = dir.filePath(name);
        EXPECT_TRUE(p.saveProject(path));
        return path;
    }
    FakePrompts prompts;
    QTemporaryDir dir;
};

} // namespace

TEST_F(Windows, LaunchOpensOneNewWindowOrOneWindowPerReadableFile)
{
    EXPECT_TRUE(qApp->quitOnLastWindowClosed());
    ASSERT_TRUE(test::launch({}));
    ASSERT_EQ(documentWindows().size(), 1);
    EXPECT_FALSE(documentWindows().front()->controller().file().path().has_value());
    documentWindows().front()->close();

    QFile broken(dir.filePath("broken.lps"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no archive");
    broken.close();
    ASSERT_TRUE(test::launch({projectFile("a.lps"), broken.fileName(), projectFile("b.lps")}));
    QStringList opened;
    for (DocumentWindow* w : documentWindows())
        opened << w->controller().displayName();
    opened.sort();
    EXPECT_EQ(opened, (QStringList{"a.lps", "b.lps"}));
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors.front().contains("broken.lps"));
}

// The title names the file exactly, a "[*]" of its own included, before the mark of a change; a
// left-to-right mark first keeps the program's words in their place in any window manager.
TEST_F(Windows, TitleShowsTheFileNameAndTheModifiedMark)
{
    const QString app = QCoreApplication::applicationName();
    const QString lrm(QChar(0x200e));
    QStringList titles;
    for (const QString& name :
         QStringList{"a[*]b.lps", "ab.lps", "[*][*].lps", "[*]", QString::fromUtf8("שלום 12.lps")}) {
        SCOPED_TRACE(name.toStdString());
        DocumentWindow* window = DocumentWindow::openWindow(projectFile(name));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(test::shownTitle(window), lrm + isolatedText(name) + " — " + app);
        EXPECT_FALSE(window->isWindowModified());
        window->controller().doc().project().rsk().front()->setSomeId(QUuid::createUuid());
        EXPECT_TRUE(window->isWindowModified());
        EXPECT_EQ(test::shownTitle(window), lrm + isolatedText(name) + "* — " + app);
        titles << test::shownTitle(window);
        ASSERT_TRUE(window->save());
        EXPECT_FALSE(window->isWindowModified());
        EXPECT_EQ(test::shownTitle(window), lrm + isolatedText(name) + " — " + app);
        window->close();
    }
    titles.removeDuplicates();
    EXPECT_EQ(titles.size(), 5) << "each file has a title of its own";
}

TEST_F(Windows, SaveOfANewDocumentAsksForAPath)
{
    DocumentWindow* window = DocumentWindow::openWindow();
    window->controller().doc().project().setName("new");
    prompts.savePath = std::nullopt;
    EXPECT_FALSE(window->save());
    EXPECT_TRUE(window->isWindowModified());
    prompts.savePath = dir.filePath("chosen.lps");
    EXPECT_TRUE(window->save());
    EXPECT_EQ(window->controller().file().path(), dir.filePath("chosen.lps"));
    EXPECT_TRUE(test::shownTitle(window).startsWith(QChar(0x200e) + isolatedText("chosen.lps")));
    EXPECT_TRUE(QFile::exists(dir.filePath("chosen.lps")));
}

TEST_F(Windows, ClosingWithUnsavedChangesAsks)
{
    struct Case {
        WindowPrompts::SaveChoice choice;
        bool closes;
        bool written;
    };
    const std::vector<Case> cases = {
        {WindowPrompts::SaveChoice::cancel, false, false},
        {WindowPrompts::SaveChoice::discard, true, false},
        {WindowPrompts::SaveChoice::save, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.choice));
        const QString path = projectFile("c.lps");
        const QByteArray before = [&] {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        DocumentWindow* window = DocumentWindow::openWindow(path);
        window->controller().doc().project().setName("edited");
        prompts.choice = c.choice;
        prompts.saveQuestions = 0;
        EXPECT_EQ(window->close(), c.closes);
        EXPECT_EQ(prompts.saveQuestions, 1);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll() != before, c.written);
        if (!c.closes) {
            prompts.choice = WindowPrompts::SaveChoice::discard;
            window->close();
        }
    }
    // Without changes nothing is asked.
    DocumentWindow* window = DocumentWindow::openWindow();
    prompts.saveQuestions = 0;
    EXPECT_TRUE(window->close());
    EXPECT_EQ(prompts.saveQuestions, 0);
}

TEST_F(Windows, QuitStopsAtTheFirstWindowThatKeepsItsChanges)
{
    DocumentWindow* first = DocumentWindow::openWindow();
    DocumentWindow* second = DocumentWindow::openWindow();
    first->controller().doc().project().setName("one");
    second->controller().doc().project().setName("two");
    prompts.choice = WindowPrompts::SaveChoice::cancel;
    prompts.saveQuestions = 0;
    QAction* quit = nullptr;
    for (QAction* a : first->findChildren<QAction*>())
        if (a->menuRole() == QAction::QuitRole)
            quit = a;
    ASSERT_NE(quit, nullptr);
    quit->trigger();
    EXPECT_EQ(prompts.saveQuestions, 1);
    EXPECT_EQ(documentWindows().size(), 2);

    prompts.choice = WindowPrompts::SaveChoice::discard;
    quit->trigger();
    EXPECT_TRUE(documentWindows().isEmpty());
}

TEST_F(Windows, SidebarCommandTogglesTheActiveWindowsSidebar)
{
    // Without an active window the command does nothing.
    toggleSidebar();
    DocumentWindow* window = DocumentWindow::openWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == window; }));
    QWidget* sidebar = window->contentView()->sidebar();
    ASSERT_TRUE(sidebar->isVisible());
    window->findChild<QAction*>("openSidebarAction")->trigger();
    EXPECT_FALSE(sidebar->isVisible());
    window->findChild<QAction*>("sidebarButton")->trigger();
    EXPECT_TRUE(sidebar->isVisible());
}

// Every window carries the command: with several open, the key must still reach one of them.
TEST_F(Windows, CtrlCommaOpensThePreferencesWithGeneralFirstFromEveryWindow)
{
    const QList<DocumentWindow*> windows = {DocumentWindow::openWindow(), DocumentWindow::openWindow(),
                                            DocumentWindow::openWindow()};
    for (int i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE(i);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<PreferencesWindow*>(w))
                w->close();
        DocumentWindow* window = windows[i];
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == window; }));
        QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
        PreferencesWindow* prefs = test::shownWindow<PreferencesWindow>(2000);
        ASSERT_NE(prefs, nullptr);
        ASSERT_EQ(prefs->panes().size(), 2u);
        EXPECT_EQ(prefs->panes()[0].identifier, "general");
        EXPECT_EQ(prefs->panes()[1].identifier, "language");
        EXPECT_EQ(prefs->currentPane(), "general");
        // Over the window it was opened from, as that window's dialog; Esc closes it.
        EXPECT_EQ(prefs->parentWidget(), window);
        EXPECT_TRUE(prefs->isWindow());
        QApplication::setActiveWindow(prefs);
        ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == prefs; }));
        QPointer<PreferencesWindow> closing = prefs;
        QTest::keyClick(prefs, Qt::Key_Escape);
        EXPECT_TRUE(test::waitUntil([&] { return !closing || !closing->isVisible(); }));
        EXPECT_TRUE(window->isVisible());
    }
}


// In both languages: every menu of the bar has a mnemonic, Alt+F opens the File menu whatever the
// language, and every command keeps its usual key, Save As included (plain X11 themes give it none).
TEST_F(Windows, MenusAndCommandsAnswerTheKeyboard)
{
    const struct {
        const char* action;
        QKeySequence key;
    } keys[] = {
        {"newAction", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"openAction", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"saveAction", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"saveAsAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"closeAction", QKeySequence(Qt::CTRL | Qt::Key_W)},
        {"quitAction", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"preferencesAction", QKeySequence(Qt::CTRL | Qt::Key_Comma)},
    };
    for (const QString lang : {"ru", "uk"}) {
        SCOPED_TRACE(lang.toStdString());
        setSystemLanguageForTesting(lang);
        DocumentWindow* window = DocumentWindow::openWindow();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == window; }));
        for (const char* name : {"fileMenu", "editMenu", "viewMenu"}) {
            auto* menu = window->findChild<QMenu*>(name);
            ASSERT_TRUE(menu) << name;
            EXPECT_FALSE(QKeySequence::mnemonic(menu->title()).isEmpty()) << name;
        }
        for (const auto& k : keys) {
            auto* action = window->findChild<QAction*>(k.action);
            ASSERT_TRUE(action) << k.action;
            EXPECT_TRUE(action->shortcuts().contains(k.key)) << k.action;
        }
        auto* file = window->findChild<QMenu*>("fileMenu");
        QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
        EXPECT_TRUE(test::waitUntil([&] { return file->isVisible(); }));
        file->close();
        window->close();
    }
    setSystemLanguageForTesting(std::nullopt);
}

// The menu bar's overflow buttons keep an icon: the application's style draws their chevrons itself
// (reading Qt's image files would load every image-format plugin while the first window is made).
TEST_F(Windows, OverflowButtonsShowChevrons)
{
    for (const auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(int(which));
        const QIcon icon = QApplication::style()->standardIcon(which);
        const QImage image = icon.pixmap(16, 16).toImage();
        ASSERT_FALSE(image.isNull());
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += qAlpha(image.pixel(x, y)) > 128;
        EXPECT_GT(inked, 8);
        EXPECT_LT(inked, 16 * 16 / 2);
    }
}

// Qt's own dialogs and menus speak the interface language, also after it is changed in the
// preferences.
TEST_F(Windows, QtsOwnTextsFollowTheInterfaceLanguage)
{
    const struct {
        const char* lang;
        const char* cancel;
        const char* save;
        const char* lookIn;
        const char* copy;
    } cases[] = {
        {"ru", "Отмена", "Сохранить", "Перейти к:", "&Копировать"},
        {"uk", "Скасувати", "Зберегти", "Перегляд в:", "&Копіювати"},
    };
    const auto check = [](const auto& c) {
        SCOPED_TRACE(c.lang);
        QMessageBox box(QMessageBox::Question, "T", "Q", QMessageBox::Save | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancel));
        EXPECT_EQ(box.button(QMessageBox::Save)->text(), QString::fromUtf8(c.save));
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* lookIn = dialog.findChild<QLabel*>("lookInLabel");
        ASSERT_TRUE(lookIn);
        EXPECT_EQ(lookIn->text(), QString::fromUtf8(c.lookIn));
        QLineEdit field;
        std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << a->text();
        EXPECT_TRUE(texts.join('|').contains(QString::fromUtf8(c.copy))) << texts.join('|').toStdString();
    };
    for (const auto& c : cases) {
        settings::setString("language", c.lang);
        prepareApplication(*qApp);
        check(c);
    }
    // Chosen in the Language pane: the dialogs made afterwards follow.
    LanguageSettingsView pane;
    for (const auto& c : cases) {
        QComboBox* picker = pane.languagePicker();
        picker->setCurrentIndex(picker->findData(QString::fromLatin1(c.lang)));
        emit picker->activated(picker->currentIndex());
        check(c);
    }
    useQtTranslations({});
}

// The Save As dialog and the question about unsaved changes take their texts from the program:
// they speak the interface language chosen in the Language pane at once, whatever the system
// speaks (Qt's own buttons follow with the translations the pane loads), and so does the type of
// each file the dialog lists, which once kept the language the program started in, and of each
// folder and drive, which Qt called "Folder" and "Drive" in either language.
TEST_F(Windows, TheSaveDialogsSpeakTheInterfaceLanguageAtOnce)
{
    const struct {
        const char* system;
        const char* chosen;
        const char* unknownType; // as the system's table of file types names it in the chosen language
        const char* folderType;
        const char* driveType;
    } cases[] = {{"ru", "uk", "невідомо", "Тека", "Диск"}, {"uk", "ru", "Неизвестно", "Папка", "Диск"}};
    const QString folder = dir.filePath("listed");
    ASSERT_TRUE(QDir().mkpath(folder + "/plans"));
    QFile unknown(folder + "/notes.bin");
    ASSERT_TRUE(unknown.open(QIODevice::WriteOnly));
    unknown.write(QByteArray("\x01\x02\x03", 3));
    unknown.close();
    ASSERT_TRUE(LpsProject().saveProject(folder + "/plan.lps"));
    LanguageSettingsView pane;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        setSystemLanguageForTesting(QString::fromLatin1(c.system));
        QComboBox* picker = pane.languagePicker();
        picker->setCurrentIndex(picker->findData(QString::fromLatin1(c.chosen)));
        emit picker->activated(picker->currentIndex());
        const QString language = QString::fromLatin1(c.chosen);
        const auto chosen = [&language](const char* key) { return lookupText(language, QString::fromLatin1(key)); };
        ASSERT_NE(chosen("menu.saveAs"), lookupText(QString::fromLatin1(c.system), "menu.saveAs"));

        std::unique_ptr<QFileDialog> dialog(makeSaveAsDialog(nullptr, dir.filePath("site.lps")));
        EXPECT_EQ(dialog->windowTitle(), chosen("menu.saveAs"));
        ASSERT_FALSE(dialog->nameFilters().isEmpty());
        EXPECT_TRUE(dialog->nameFilters().front().startsWith(chosen("document.fileFilter")));
        // The type column, as the dialog lists a folder: a file, a folder and the drive above.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setNameFilter(QStringLiteral("*"));
        dialog->setDirectory(folder);
        dialog->open();
        auto* files = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(files, nullptr);
        const auto type = [&](const QString& path) { return files->index(path, 2).data().toString(); };
        // clang-format off
        const struct { QString path; const char* type; } listed[] = {
            {folder + "/notes.bin", c.unknownType},
            {folder + "/plans",     c.folderType},
            {"/",                   c.driveType},
        };
        // clang-format on
        for (const auto& [path, expected] : listed) {
            SCOPED_TRACE(path.toStdString());
            EXPECT_TRUE(test::waitUntil([&] { return !type(path).isEmpty(); }));
            EXPECT_EQ(type(path), QString::fromUtf8(expected));
        }
        // The list as it shows: a file's size and time in the chosen language (they once followed
        // the system's locale, "18 байты" in a Ukrainian dialog), and a project file named as one
        // though the system's file types may not know it.
        const auto shown = [&](const QString& path, int column) {
            const QModelIndex source = files->index(path, column);
            return (dialog->proxyModel() ? dialog->proxyModel()->mapFromSource(source) : source).data().toString();
        };
        const QLocale locale(language);
        const QString notes = folder + "/notes.bin";
        EXPECT_EQ(shown(notes, 1), locale.formattedDataSize(3));
        EXPECT_EQ(shown(notes, 3), locale.toString(QFileInfo(notes).lastModified(), QLocale::ShortFormat));
        EXPECT_TRUE(test::waitUntil([&] { return !shown(folder + "/plan.lps", 2).isEmpty(); }));
        EXPECT_EQ(shown(folder + "/plan.lps", 2), chosen("fileDialog.projectType"));
        dialog->close();

        std::unique_ptr<QMessageBox> question(makeSaveChangesQuestion(nullptr, "site.lps"));
        EXPECT_EQ(question->text(), chosen("document.saveChangesQuestion").arg(isolatedText("site.lps")));
        EXPECT_EQ(question->informativeText(), chosen("document.saveChangesInfo"));
        QStringList buttons;
        for (QAbstractButton* b : question->buttons())
            buttons << b->text();
        buttons.sort();
        QStringList expected{chosen("menu.save"), chosen("document.discard"), chosen("document.cancel")};
        expected.sort();
        EXPECT_EQ(buttons, expected);
    }
    setSystemLanguageForTesting(std::nullopt);
    useQtTranslations({});
}

// The file dialogs opened at 633 x 412 with Qt's widths for English samples in their columns: a
// project file of 10 KB read "10,…KiB", its size in English units besides, and its type "Пр…БЗ".
// They open wide enough for every column whole, within the screen, and speak the interface
// language's units.
TEST_F(Windows, TheFileDialogsShowEveryColumnWhole)
{
    const QString folder = dir.filePath("columns");
    ASSERT_TRUE(QDir().mkpath(folder + "/plans"));
    const QString project = folder + "/site.lps";
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(10'500, 'x'));
    file.close();
    LanguageSettingsView pane;
    // clang-format off
    const struct { const char* language; const char* size; } cases[] = {
        {"ru", "10,50 кБ"},
        {"uk", "10,50 кБ"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        QComboBox* picker = pane.languagePicker();
        picker->setCurrentIndex(picker->findData(QString::fromLatin1(c.language)));
        emit picker->activated(picker->currentIndex());
        for (const bool save : {false, true}) {
            SCOPED_TRACE(save ? "save as" : "open");
            std::unique_ptr<QFileDialog> dialog(save ? makeSaveAsDialog(nullptr, folder + "/new.lps")
                                                     : makeOpenDialog(nullptr));
            dialog->setOption(QFileDialog::DontUseNativeDialog);
            dialog->setDirectory(folder);
            dialog->open();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
            EXPECT_EQ(dialog->locale(), QLocale(QString::fromLatin1(c.language)));
            auto* files = dialog->findChild<QFileSystemModel*>();
            auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            ASSERT_NE(files, nullptr);
            ASSERT_NE(list, nullptr);
            const auto shown = [&](const QString& path, int column) {
                return dialog->proxyModel()->mapFromSource(files->index(path, column)).data().toString();
            };
            ASSERT_TRUE(test::waitUntil([&] { return !shown(project, 2).isEmpty() && !shown(project, 1).isEmpty(); }));
            QApplication::processEvents();
            EXPECT_EQ(shown(project, 1), QString::fromUtf8(c.size));
            for (int column : {1, 2, 3}) {
                SCOPED_TRACE(column);
                const auto* view = static_cast<const QAbstractItemView*>(list);
                EXPECT_LE(view->sizeHintForColumn(column), list->columnWidth(column))
                    << shown(project, column).toStdString();
                EXPECT_LE(list->header()->sectionSizeHint(column), list->columnWidth(column));
                EXPECT_LE(list->header()->sectionViewportPosition(column) + list->columnWidth(column),
                          list->viewport()->width())
                    << "within the list";
            }
            EXPECT_TRUE(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
            dialog->grab().save(
                test::shotPath(QStringLiteral("file-dialog-%1-%2").arg(save ? "save" : "open", c.language)));
            dialog->close();
        }
    }
    useQtTranslations({});
}

// A file whose reading repaired what it held opens with a notice over its window, in plain text,
// naming the file and the repairs with the lines the console got; the window is not held up by it.
// A file read as stored opens without one.
TEST_F(Windows, AWindowOnARepairedFileSaysWhatWasRepaired)
{
    const QString repaired = dir.filePath("beyond <b>.lps");
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(TAVIX_SOURCE_DIR "/tests/platform/fixtures/numbers_beyond_bounds.lps"), repaired));
    test::CapturedStderr capturedStderr;
    DocumentWindow* window = DocumentWindow::openWindow(repaired);
    QStringList told = QString::fromStdString(capturedStderr.take()).split('\n', Qt::SkipEmptyParts);
    ASSERT_NE(window, nullptr);
    told = told.filter(QRegularExpression("^ERROR: ")).replaceInStrings(QRegularExpression("^ERROR: "), QString());
    ASSERT_GT(told.size(), 5);
    // Each line names its file: two files opened at once print their lines in turns (they once
    // named none).
    const QString ofTheFile = repaired + ": ";
    for (const QString& line : told)
        EXPECT_TRUE(line.startsWith(ofTheFile)) << line.toStdString();
    told.replaceInStrings(QRegularExpression("^" + QRegularExpression::escape(ofTheFile)), QString());
    auto* notice = window->findChild<QMessageBox*>("repairNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_FALSE(notice->isModal());
    EXPECT_EQ(notice->textFormat(), Qt::PlainText);
    EXPECT_TRUE(notice->text().contains("beyond <b>.lps")) << notice->text().toStdString();
    // The same lines, each name from the file set apart.
    EXPECT_TRUE(notice->detailedText().contains(QString::fromUtf8("блок 1 «\u2068Block\u2069»")))
        << notice->detailedText().toStdString();
    EXPECT_TRUE(consoleText(notice->text()).contains(told[0])) << notice->text().toStdString();
    EXPECT_EQ(consoleText(notice->detailedText()).split('\n'), told);

    DocumentWindow* clean = DocumentWindow::openWindow(projectFile("clean.lps"));
    ASSERT_NE(clean, nullptr);
    EXPECT_EQ(clean->findChild<QMessageBox*>("repairNotice"), nullptr);
}

// The notice shows the first lines, each cut to a line's length, never within a character, and
// counts the rest in agreeing words; a name that a cut opens is closed again, so that it turns
// none of the lines below round.
TEST_F(Windows, TheRepairNoticeCountsTheRestAndClosesACutName)
{
    setSystemLanguageForTesting(QStringLiteral("ru"));
    FileRepairs repairs;
    test::CapturedStderr capturedStderr;
    repairs.add(QStringLiteral("zone ") + isolatedText(QString(300, QChar(0x05d0))) + QStringLiteral(": held"));
    repairs.add(QString(158, QLatin1Char('x')) + QString::fromUtf8("\U0001F600") + QStringLiteral(" held"));
    for (int i = 2; i < FileRepairs::maxKept + 3; ++i)
        repairs.add(QStringLiteral("line %1").arg(i));
    capturedStderr.take();
    QPointer<QMessageBox> notice = tellRepairs(nullptr, QStringLiteral("/tmp/f.lps"), repairs);
    ASSERT_NE(notice, nullptr);
    const QStringList shown = notice->text().split('\n');
    for (const QString& line : shown) {
        EXPECT_EQ(line.count(QChar(0x2068)), line.count(QChar(0x2069))) << line.toStdString();
        for (qsizetype i = 0; i < line.size(); ++i)
            EXPECT_FALSE(line[i].isHighSurrogate() && (i + 1 == line.size() || !line[i + 1].isLowSurrogate()))
                << line.toStdString();
    }
    EXPECT_EQ(shown.last(), QString::fromUtf8("…и ещё 95 исправлений (в консоль выводится до 1000 строк)"));
    EXPECT_EQ(notice->detailedText().split('\n').last(),
              QString::fromUtf8("…и ещё 3 исправления (в консоль выводится до 1000 строк)"));
    notice->close();
    setSystemLanguageForTesting(std::nullopt);
}

// A file the reader repaired is written over only when the user says so: the window's first Save
// asks (once a plain Ctrl+S made the repair the file's for good); Save As writes the other file and
// Cancel nothing. A file read as stored, and a repaired one once answered, save without a word.
TEST_F(Windows, ARepairedFileIsWrittenOverOnlyWhenTheUserSaysSo)
{
    using Choice = WindowPrompts::ChangedChoice;
    struct Row {
        const char* what;
        Choice choice;
        bool saved;
        bool fileWritten;
        bool otherWritten;
    };
    // clang-format off
    const Row rows[] = {
        {"cancel",    Choice::cancel,    false, false, false},
        {"save as",   Choice::saveAs,    true,  false, true},
        {"overwrite", Choice::overwrite, true,  true,  false},
    };
    // clang-format on
    const QString fixture = QStringLiteral(TAVIX_SOURCE_DIR "/tests/platform/fixtures/numbers_beyond_bounds.lps");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString repaired = dir.filePath(QString::fromLatin1(row.what) + ".lps");
        const QString other = dir.filePath(QString::fromLatin1(row.what) + " elsewhere.lps");
        ASSERT_TRUE(QFile::copy(fixture, repaired));
        QFile original(repaired);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray stored = original.readAll();
        original.close();
        test::CapturedStderr capturedStderr;
        DocumentWindow* window = DocumentWindow::openWindow(repaired);
        capturedStderr.take();
        ASSERT_NE(window, nullptr);
        prompts.repairedQuestions = 0;
        prompts.repairedChoice = row.choice;
        prompts.savePath = other;

        EXPECT_EQ(window->save(), row.saved);
        EXPECT_EQ(prompts.repairedQuestions, 1);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        EXPECT_EQ(original.readAll() != stored, row.fileWritten);
        original.close();
        EXPECT_EQ(QFileInfo::exists(other), row.otherWritten);
        if (row.saved) {
            EXPECT_TRUE(window->save());
            EXPECT_EQ(prompts.repairedQuestions, 1) << "asked at the first save only";
        }
        prompts.closeEveryWindow();
    }
    DocumentWindow* clean = DocumentWindow::openWindow(projectFile("clean.lps"));
    ASSERT_NE(clean, nullptr);
    prompts.repairedQuestions = 0;
    EXPECT_TRUE(clean->save());
    EXPECT_EQ(prompts.repairedQuestions, 0);
}

// The question that Save asks before it writes a repaired project over its file comes on every
// road that would: Save As onto the very name the dialog suggests (which confirms no overwrite), or
// onto another name of the file, once wrote it over unasked. It says what the write would remove:
// how many of the file's cases the window lacks (in agreeing words), or that one new case would
// replace them all; where no case was left out, that the repairs become the file's. The question
// alone is read for what no file of at most five cases can leave out.
TEST_F(Windows, EveryRoadOverARepairedFileAsksFirst)
{
    settings::setString("language", QStringLiteral("ru"));
    using Choice = WindowPrompts::ChangedChoice;
    enum class Road { save, saveAsItsName, saveAsAHardLink, questionAlone };
    // A file of `cases` cases whose first `lost` are left out; for the question alone, `lost` of
    // some cases.
    struct Row {
        Road road;
        int cases;
        int lost;
        Choice choice;
        const char* says;
    };
    // clang-format off
    const Row rows[] = {
        {Road::save,            3, 1, Choice::cancel,    "Из файла не открыт 1 вариант: если записать исправленный проект поверх файла, этот вариант будет удалён из файла"},
        {Road::saveAsItsName,   4, 3, Choice::cancel,    "Из файла не открыты 3 варианта: если записать исправленный проект поверх файла, эти варианты будут удалены из файла"},
        {Road::saveAsItsName,   1, 1, Choice::cancel,    "Ни один вариант из файла не открыт, и в окне один новый вариант: если записать проект поверх файла, этот новый вариант заменит все варианты файла"},
        {Road::saveAsAHardLink, 2, 1, Choice::cancel,    "Из файла не открыт 1 вариант"},
        {Road::saveAsItsName,   2, 2, Choice::overwrite, "Ни один вариант из файла не открыт"},
        {Road::questionAlone,   0, 0, Choice::cancel,    "исправления станут постоянными"},
        {Road::questionAlone,   0, 5, Choice::cancel,    "Из файла не открыто 5 вариантов"},
    };
    // clang-format on
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.says);
        const QString path = dir.filePath(QStringLiteral("repaired %1.lps").arg(++n));
        if (row.road == Road::questionAlone) {
            const std::unique_ptr<QMessageBox> question(
                makeRepairedSaveQuestion(nullptr, path, {std::size_t(row.lost), false}));
            EXPECT_TRUE(question->informativeText().contains(QString::fromUtf8(row.says)))
                << question->informativeText().toStdString();
            continue;
        }
        const QByteArray stored = test::projectLosingCases(row.cases, row.lost);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(stored) == stored.size());
        file.close();
        const QString link = path + ".link.lps";
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0);
        test::CapturedStderr capturedStderr;
        DocumentWindow* window = DocumentWindow::openWindow(path);
        capturedStderr.take();
        ASSERT_NE(window, nullptr);
        prompts.repairedQuestions = 0;
        prompts.repairedLeftOut = {};
        prompts.repairedChoice = row.choice;
        prompts.savePath = row.road == Road::saveAsAHardLink ? link : path;

        const bool saved = row.road == Road::save ? window->save() : window->saveAs();
        EXPECT_EQ(prompts.repairedQuestions, 1);
        const std::unique_ptr<QMessageBox> question(makeRepairedSaveQuestion(nullptr, path, prompts.repairedLeftOut));
        EXPECT_TRUE(question->informativeText().contains(QString::fromUtf8(row.says)))
            << question->informativeText().toStdString();
        const bool written = row.choice == Choice::overwrite;
        EXPECT_EQ(saved, written);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll() != stored, written);
        file.close();
        prompts.closeEveryWindow();
    }
    test::clearSettings();
}

// Two windows on one file would each save over the other's edits: the file's window comes forward
// instead, however the path is written, from the Open command or from the launch.
TEST_F(Windows, OpeningAFileAWindowShowsGivesThatWindow)
{
    const QString path = projectFile("site.lps");
    ASSERT_TRUE(QFile::link(path, dir.filePath("link.lps")));
    DocumentWindow* first = DocumentWindow::openWindow(path);
    ASSERT_NE(first, nullptr);
    first->controller().doc().project().setName("edited in the first window");
    const QStringList spellings = {path, dir.path() + "/./site.lps", dir.filePath("link.lps"),
                                   QDir::current().relativeFilePath(path)};
    for (const QString& spelling : spellings) {
        SCOPED_TRACE(spelling.toStdString());
        EXPECT_EQ(DocumentWindow::openWindow(spelling), first);
        EXPECT_EQ(documentWindows().size(), 1);
    }
    // The launch opens each file once, and a file already shown keeps its window and its edits.
    ASSERT_TRUE(test::launch({path, projectFile("other.lps"), dir.filePath("link.lps")}));
    EXPECT_EQ(documentWindows().size(), 2);
    EXPECT_EQ(first->controller().doc().project().name(), "edited in the first window");
    EXPECT_TRUE(first->isWindowModified());
    // A new document binds no file: New still opens a window of its own.
    DocumentWindow::openWindow();
    EXPECT_EQ(documentWindows().size(), 3);
}

// Save As onto a file that another window shows would bind two windows to one file: it is refused
// with a message naming the file, before any question about replacing it (which once came first,
// and a "yes" to it led only to the refusal), and the document stays unsaved. The same file under
// another name (a hard link) is the same file. Onto its own file it saves, without a question.
TEST_F(Windows, SaveAsOntoAFileAnotherWindowShowsIsRefused)
{
    const QString shownPath = projectFile("shown.lps");
    ASSERT_TRUE(
        ::link(QFile::encodeName(shownPath).constData(), QFile::encodeName(dir.filePath("hard.lps")).constData()) == 0);
    DocumentWindow* shown = DocumentWindow::openWindow(shownPath);
    ASSERT_NE(shown, nullptr);
    const QByteArray before = [&] {
        QFile f(shownPath);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    DocumentWindow* other = DocumentWindow::openWindow();
    other->controller().doc().project().setName("another project");
    for (const QString& spelling : {shownPath, dir.path() + "/./shown.lps", dir.filePath("hard.lps")}) {
        SCOPED_TRACE(spelling.toStdString());
        prompts.errors.clear();
        prompts.replaceQuestions = 0;
        prompts.savePath = spelling;
        EXPECT_FALSE(other->saveAs());
        EXPECT_EQ(prompts.replaceQuestions, 0);
        ASSERT_EQ(prompts.errors.size(), 1);
        EXPECT_TRUE(prompts.errors.front().contains(QFileInfo(spelling).fileName()));
        EXPECT_FALSE(other->controller().file().path().has_value());
        EXPECT_TRUE(other->isWindowModified());
        QFile f(shownPath);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
    }
    prompts.errors.clear();
    prompts.replaceQuestions = 0;
    prompts.savePath = shownPath;
    shown->controller().doc().project().setName("edited");
    EXPECT_TRUE(shown->saveAs());
    EXPECT_TRUE(prompts.errors.isEmpty());
    EXPECT_EQ(prompts.replaceQuestions, 0);
}

// Save As to "site" where "site.lps" holds another project: the dialog completes the name and
// asks nothing itself; the window then asks about "site.lps", the file that would be replaced, and
// a "no" keeps it.
TEST_F(Windows, SaveAsAsksBeforeReplacingTheCompletedName)
{
    const QString existing = projectFile("site.lps");
    const auto contents = [&] {
        QFile f(existing);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    const QByteArray before = contents();
    std::unique_ptr<QFileDialog> dialog(makeSaveAsDialog(nullptr, dir.filePath("Untitled.lps")));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->open();
    auto* nameEdit = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nameEdit, nullptr);
    nameEdit->setText("site");
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(buttons->button(QDialogButtonBox::Save), nullptr);
    buttons->button(QDialogButtonBox::Save)->click();
    EXPECT_EQ(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()), nullptr);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->selectedFiles(), QStringList{existing});
    dialog->close();

    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        DocumentWindow* window = DocumentWindow::openWindow();
        window->controller().doc().project().setName("a new project");
        prompts.savePath = existing;
        prompts.replace = replace;
        prompts.replaceQuestions = 0;
        EXPECT_EQ(window->saveAs(), replace);
        EXPECT_EQ(prompts.replaceQuestions, 1);
        EXPECT_EQ(contents() == before, !replace);
        EXPECT_EQ(window->controller().file().path().has_value(), replace);
        if (replace)
            window->close();
    }
}

// File > Open of what is no project file: a pipe nobody writes to (which once held the program in
// open() for good), a file the system cannot read (an input/output error, once called damaged), or
// a file of a name too long for one line: each is told at once, the long name shortened in the
// message and whole in its details, and no window opens. A file the open window shows under
// another name (a hard link) brings that window forward.
TEST_F(Windows, FileOpenRefusesWhatItCannotReadAndFindsTheSameFileUnderAnotherName)
{
    const QString pipe = dir.filePath("pipe.lps");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString deep = dir.path() + "/" + QString(60, 'a') + "/" + QString(60, 'b');
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString longName = deep + "/broken.lps";
    QFile broken(longName);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no archive");
    broken.close();
    struct Case {
        QString path;
        QString message;
        QString detail;
    };
    const std::vector<Case> cases = {
        {pipe,
         systemLocalizedString("document.openFailed.notRegular")
             .arg(boxPath(pipe).line, systemLocalizedString("file.kind.pipe")),
         boxPath(pipe).whole},
        {"/proc/self/mem",
         systemLocalizedString("document.openFailed.cannotRead")
             .arg(isolatedText("/proc/self/mem"), systemLocalizedString("file.error.inputOutput")),
         {}},
        {longName, systemLocalizedString("document.openFailed.unreadable").arg(isolatedText(elidedPath(longName))),
         longName},
    };
    DocumentWindow* window = DocumentWindow::openWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        prompts.errors.clear();
        prompts.errorDetails.clear();
        test::CapturedStderr capturedStderr;
        EXPECT_EQ(DocumentWindow::openWindow(c.path, window), nullptr);
        capturedStderr.take();
        ASSERT_EQ(prompts.errors.size(), 1);
        EXPECT_EQ(prompts.errors.front(), c.message);
        EXPECT_EQ(prompts.errorDetails.front(), c.detail);
        EXPECT_EQ(documentWindows().size(), 1);
    }
    EXPECT_LT(elidedPath(longName).size(), 100);
    EXPECT_TRUE(elidedPath(longName).endsWith("/broken.lps"));

    const QString site = projectFile("site.lps");
    ASSERT_EQ(::link(QFile::encodeName(site).constData(), QFile::encodeName(dir.filePath("hard.lps")).constData()), 0);
    DocumentWindow* siteWindow = DocumentWindow::openWindow(site);
    ASSERT_NE(siteWindow, nullptr);
    EXPECT_EQ(DocumentWindow::openWindow(dir.filePath("hard.lps")), siteWindow);
    EXPECT_EQ(documentWindows().size(), 2);
}

// A path too long for a box's line is shortened at both ends of its ellipsis between characters as
// the user sees them: once an emoji at the cut came out as half of it ("\ud83d…"), a letter lost its
// accent to the other side. Each side of the ellipsis is whole characters of the path, and the whole
// path stands in the details as it is: set apart there, it once pasted with the isolates round it.
TEST(BoxPaths, AShortenedPathIsCutBetweenCharacters)
{
    // elidedPath keeps 29 code units before the ellipsis and 60 after it, of a path over 90.
    const QString tail = "/" + QString(58, 'z') + ".lps";
    const QString smile = QString::fromUtf8("😀");
    const QString family = QString::fromUtf8("👩‍👩‍👧");
    const QString flag = QString::fromUtf8("🇺🇦");
    const QString accented = QString::fromUtf8("e\u0301");
    struct Row {
        const char* what;
        QString path;
    };
    // clang-format off
    const std::vector<Row> rows = {
        {"an emoji across the first cut",          "/" + QString(27, 'a') + smile + QString(20, 'b') + tail},
        {"an emoji of several across the first",   "/" + QString(25, 'a') + family + QString(20, 'b') + tail},
        {"a flag across the first cut",            "/" + QString(27, 'a') + flag + QString(20, 'b') + tail},
        {"a letter and its accent at the first",   "/" + QString(27, 'a') + accented + QString(20, 'b') + tail},
        {"an emoji across the second cut",         "/" + QString(40, 'a') + smile + QString(55, 'c') + ".lps"},
        {"an emoji of several across the second",  "/" + QString(40, 'a') + family + QString(52, 'c') + ".lps"},
        {"a letter and its accent at the second",  "/" + QString(40, 'a') + accented + QString(55, 'c') + ".lps"},
    };
    // clang-format on
    const auto atBoundary = [](const QString& text, qsizetype at) {
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
        characters.setPosition(at);
        return characters.isAtBoundary();
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString shown = elidedPath(row.path);
        ASSERT_EQ(shown.count(QChar(0x2026)), 1) << shown.toStdString();
        const QString before = shown.section(QChar(0x2026), 0, 0);
        const QString after = shown.section(QChar(0x2026), 1);
        EXPECT_TRUE(row.path.startsWith(before) && atBoundary(row.path, before.size())) << shown.toStdString();
        EXPECT_TRUE(row.path.endsWith(after) && atBoundary(row.path, row.path.size() - after.size()))
            << shown.toStdString();
        EXPECT_LE(shown.size(), 90);
        const BoxPath box = boxPath(row.path);
        EXPECT_EQ(box.line, isolatedText(shown));
        EXPECT_EQ(box.whole, row.path);
    }
    EXPECT_EQ(boxPath("/short.lps").whole, QString());

    // The offer of a copy of a save cut short invites a look at the copy first: a path its line
    // shortens is given whole in its details (once nowhere), to be copied out as a path.
    InterruptedSave left;
    left.copyPath = "/home/firstname.lastname/" + QString(60, 'p') + "/.site.lps.before-save~";
    left.made = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QString file = "/home/firstname.lastname/" + QString(60, 'p') + "/site.lps";
    const std::unique_ptr<QMessageBox> question(makeInterruptedSaveQuestion(nullptr, file, {left, 0}));
    EXPECT_TRUE(question->text().contains(boxPath(left.copyPath).line)) << question->text().toStdString();
    EXPECT_EQ(question->detailedText(), file + "\n" + left.copyPath);
}

// The system speaks one language and the interface another: the refusal of what is no regular file
// names its kind in the language of its sentence (it once read "... не обычный файл, а тека").
// A save cut short at the trim left the file unreadable (the new bytes over the old ones) and a copy
// of the old bytes: opening the file says so, naming both, before reading it. Restoring opens the
// old project and leaves no copy; opening the file as it is tells that it does not read and keeps
// the copy for another try; cancelling opens nothing and keeps both.
TEST_F(Windows, OpeningAFileASaveCutShortLeftOffersItsCopy)
{
    using Choice = WindowPrompts::InterruptedChoice;
    struct Row {
        const char* what;
        Choice choice;
        bool opens;
    };
    // clang-format off
    const Row rows[] = {
        {"restored",  Choice::restore, true},
        {"cancelled", Choice::cancel,  false},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString path = projectFile(QString::fromLatin1(row.what) + ".lps");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray old = file.readAll();
        file.close();
        // A second name makes the save write in place.
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(path + ".other").constData()), 0);
        ASSERT_TRUE(test::saveKilledAt(path, "cut short", SaveStep::beforeTrim));
        const std::optional<InterruptedSave> left = findInterruptedSave(path, KeyedUnarchiver::maxFileSize);
        ASSERT_TRUE(left);
        prompts.interruptedChoice = row.choice;
        prompts.interruptedQuestions.clear();
        prompts.errors.clear();

        DocumentWindow* window = DocumentWindow::openWindow(path);
        ASSERT_EQ(prompts.interruptedQuestions.size(), 1u);
        EXPECT_EQ(prompts.interruptedQuestions[0].path, path);
        EXPECT_EQ(prompts.interruptedQuestions[0].copy.copy.copyPath, left->copyPath);
        EXPECT_EQ(window != nullptr, row.opens);
        EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join('\n').toStdString();
        EXPECT_EQ(QFileInfo::exists(left->copyPath), !row.opens);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll() == old, row.opens);
        file.close();
        prompts.closeEveryWindow();
    }
}

// The offer of a copy says whose copy it is and from when, sets the names from the disk apart from
// its sentence, and a stray Enter restores nothing (restore was once the default button).
TEST_F(Windows, TheOfferOfACopyNamesItsMakerAndIsNeverTakenByDefault)
{
    const QString name = QStringLiteral("site\u202Eadl.lps");
    InterruptedSave left;
    left.copyPath = "/srv/team/." + name + ".before-save~";
    left.owner = 0;
    left.made = QDateTime(QDate(2026, 12, 14), QTime(21, 5), Qt::LocalTime);
    const std::unique_ptr<QMessageBox> box(makeInterruptedSaveQuestion(nullptr, "/srv/team/" + name, {left, 0}));
    EXPECT_TRUE(box->text().contains(isolatedText("/srv/team/" + name))) << box->text().toStdString();
    EXPECT_TRUE(box->text().contains(isolatedText(left.copyPath)));
    EXPECT_TRUE(box->text().contains(isolatedText("root")));
    EXPECT_TRUE(box->text().contains("14.12.2026 21:05"));
    EXPECT_FALSE(box->text().contains(QChar(0x202E)));
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->buttonRole(box->defaultButton()), QMessageBox::RejectRole);
    for (const QLabel* label : box->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
}

// The offer of a copy offers what can be done: restore it or leave both as they are ("open as it is"
// could only end in the error that the file does not read), and says so for the user who wants to
// look at the copy first; a copy made later than now, and one whose reading repaired it, say so.
TEST_F(Windows, TheOfferOfACopyOffersRestoreOrNothingAndSaysWhatIsOdd)
{
    settings::setString("language", QStringLiteral("ru"));
    struct Row {
        const char* what;
        qint64 madeFromNow;
        qsizetype repairs;
        bool later;
    };
    // clang-format off
    const Row rows[] = {
        {"a copy of an hour ago",    -3600, 0, false},
        {"a copy dated tomorrow",    86400, 0, true},
        {"a copy read with repairs", -3600, 3, false},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        InterruptedSave left;
        left.copyPath = "/srv/team/.site.lps.before-save~";
        left.made = QDateTime::currentDateTimeUtc().addSecs(row.madeFromNow);
        const std::unique_ptr<QMessageBox> box(
            makeInterruptedSaveQuestion(nullptr, "/srv/team/site.lps", {left, row.repairs}));
        QList<QMessageBox::ButtonRole> roles;
        for (QAbstractButton* button : box->buttons())
            roles << box->buttonRole(button);
        std::sort(roles.begin(), roles.end());
        EXPECT_EQ(roles, (QList<QMessageBox::ButtonRole>{QMessageBox::AcceptRole, QMessageBox::RejectRole}));
        const QString info = box->informativeText();
        EXPECT_TRUE(info.contains(QString::fromUtf8("«Отмена» ничего не меняет"))) << info.toStdString();
        EXPECT_EQ(info.contains(QString::fromUtf8("Время копии позже, чем сейчас")), row.later) << info.toStdString();
        EXPECT_EQ(info.contains(QString::fromUtf8("Копия читается с 3 исправлениями")), row.repairs > 0)
            << info.toStdString();
    }
    test::clearSettings();
}

TEST_F(Windows, AnOpenRefusalSpeaksOneLanguage)
{
    struct Case {
        const char* system;
        const char* chosen;
        QString path;
        const char* kind;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"ru", "uk", dir.path(), "file.kind.folder"},
        {"uk", "ru", dir.path(), "file.kind.folder"},
        {"ru", "uk", "/dev/null", "file.kind.device"},
        {"uk", "ru", "/dev/null", "file.kind.device"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.system) + " " + c.path.toStdString());
        setSystemLanguageForTesting(QString::fromLatin1(c.system));
        settings::setString("language", QString::fromLatin1(c.chosen));
        prompts.errors.clear();
        test::CapturedStderr capturedStderr;
        EXPECT_EQ(DocumentWindow::openWindow(c.path), nullptr);
        capturedStderr.take();
        ASSERT_EQ(prompts.errors.size(), 1);
        const QString system = QString::fromLatin1(c.system);
        EXPECT_EQ(prompts.errors.front(), lookupText(system, "document.openFailed.notRegular")
                                              .arg(boxPath(c.path).line, lookupText(system, c.kind)));
    }
    setSystemLanguageForTesting(std::nullopt);
    test::clearSettings();
}

// The system speaks one language and the interface another: a message in a box speaks one language,
// its reason and the box's own line of how many more there are with it. Once a read-only window's
// refusal of Save As onto its held file gave the holder in the interface language inside a sentence
// of the system's, and the running copy showed a start's refusals in the interface language under a
// count in the system's; and the system's error of a lock left in a sticky folder, or of a stray file
// at the lock's name, was worded when the lock was taken, in the interface language.
TEST_F(Windows, AMessageInABoxSpeaksOneLanguage)
{
    TAVIX_NEEDS_ROOT();
    enum class Road {
        saveAsOntoTheHeldFile,
        refusedFilesOfAStart,
        saveAsOntoALockLeft,
        saveAsOntoAStrayLock,
        repairNotice,
        errorNotice,
    };
    struct Case {
        const char* system;
        const char* chosen;
        Road road;
        const char* what;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"ru", "uk", Road::saveAsOntoTheHeldFile, "Save As onto the held file"},
        {"uk", "ru", Road::saveAsOntoTheHeldFile, "Save As onto the held file"},
        {"ru", "uk", Road::refusedFilesOfAStart,  "the refused files of a start"},
        {"uk", "ru", Road::refusedFilesOfAStart,  "the refused files of a start"},
        {"ru", "uk", Road::saveAsOntoALockLeft,   "Save As onto a lock left"},
        {"uk", "ru", Road::saveAsOntoALockLeft,   "Save As onto a lock left"},
        {"ru", "uk", Road::saveAsOntoAStrayLock,  "Save As onto a stray lock"},
        {"uk", "ru", Road::saveAsOntoAStrayLock,  "Save As onto a stray lock"},
        {"ru", "uk", Road::repairNotice,          "the buttons of the repair notice"},
        {"uk", "ru", Road::repairNotice,          "the buttons of the repair notice"},
        {"ru", "uk", Road::errorNotice,           "the buttons of an error's box"},
        {"uk", "ru", Road::errorNotice,           "the buttons of an error's box"},
    };
    // clang-format on
    // Another user's lock in a folder with the sticky bit, and the user of the window.
    const uid_t lockOwner = 1234;
    const test::OtherUser user{1235, {1235}};
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString site = QFileInfo(projectFile("site.lps")).canonicalFilePath();
    const QString missing = dir.filePath("missing.lps");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.system) + ": " + c.what);
        const QString system = QString::fromLatin1(c.system);
        const QString chosen = QString::fromLatin1(c.chosen);
        setSystemLanguageForTesting(system);
        settings::setString("language", chosen);
        prompts.errors.clear();
        test::CapturedStderr capturedStderr;
        if (c.road == Road::saveAsOntoTheHeldFile) {
            DocumentLock other;
            ASSERT_EQ(other.take(site).result, DocumentLock::Attempt::Result::taken);
            const std::optional<LockHolder> holder = DocumentLock::holderOf(other.lockPath());
            ASSERT_TRUE(holder.has_value());
            prompts.heldChoice = WindowPrompts::HeldChoice::openReadOnly;
            DocumentWindow* window = DocumentWindow::openWindow(site);
            ASSERT_NE(window, nullptr);
            prompts.savePath = site;
            EXPECT_FALSE(window->saveAs());
            window->close();
            ASSERT_EQ(prompts.errors.size(), 1);
            const QString reason = lookupText(system, "document.lock.heldReason")
                                       .arg(isolatedText(holder->user), isolatedText(holder->host),
                                            QString::number(holder->processId));
            EXPECT_EQ(prompts.errors.front(),
                      lookupText(system, "document.saveFailed.readOnly").arg(boxPath(site).line, reason));
        } else if (c.road == Road::repairNotice || c.road == Road::errorNotice) {
            // Qt's own texts speak the interface language, as the Language pane loads them.
            useQtTranslations(chosen);
            QPointer<QMessageBox> box;
            if (c.road == Road::repairNotice) {
                FileRepairs repairs;
                repairs.add(QStringLiteral("line"));
                box = tellRepairs(nullptr, dir.filePath("site.lps"), repairs);
            } else {
                ErrorNotice::instance().tell(nullptr, QStringLiteral("cut"), QStringLiteral("cut, and whole"));
                // A second error added to the open notice: its count of more speaks the same language.
                ErrorNotice::instance().tell(nullptr, QStringLiteral("second"));
                box = ErrorNotice::instance().box();
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->informativeText(), lookupText(system, "notice.more").arg(1));
            }
            ASSERT_NE(box, nullptr);
            // The button of the details, shown and hidden, in the system's language.
            const QString show = QString::fromUtf8(system == "ru" ? "Показать подробности..." : "Показати деталі...");
            const QString hide = QString::fromUtf8(system == "ru" ? "Скрыть подробности..." : "Приховати деталі...");
            const auto buttons = [&box] {
                QStringList texts;
                for (const QAbstractButton* b : box->buttons())
                    texts << b->text();
                texts.sort();
                return texts;
            };
            EXPECT_EQ(buttons(), QStringList({"OK", show})) << buttons().join('|').toStdString();
            QAbstractButton* details = nullptr;
            for (QAbstractButton* b : box->buttons())
                if (b->text() == show)
                    details = b;
            ASSERT_NE(details, nullptr);
            // Its label reads whole: Qt sizes the button for its own labels.
            const auto whole = [&] {
                QCoreApplication::processEvents();
                return details->width() >= details->fontMetrics().horizontalAdvance(details->text());
            };
            EXPECT_TRUE(whole()) << details->width();
            details->click();
            EXPECT_EQ(buttons(), QStringList({"OK", hide})) << buttons().join('|').toStdString();
            EXPECT_TRUE(whole()) << details->width();
            // The interface language changes while the box shows: its buttons keep the system's.
            useQtTranslations(system);
            useQtTranslations(chosen);
            // The change reaches the box's window, then the box, whose buttons are named after it.
            for (int turn = 0; turn < 3; ++turn)
                QCoreApplication::processEvents();
            EXPECT_EQ(buttons(), QStringList({"OK", hide})) << buttons().join('|').toStdString();
            box->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            useQtTranslations({});
        } else if (c.road == Road::saveAsOntoALockLeft || c.road == Road::saveAsOntoAStrayLock) {
            const QString sticky = dir.filePath(
                QStringLiteral("sticky-%1-%2").arg(c.system, c.road == Road::saveAsOntoALockLeft ? "left" : "stray"));
            ASSERT_TRUE(QDir().mkpath(sticky));
            ASSERT_EQ(::chmod(QFile::encodeName(sticky).constData(), 01777), 0);
            const QString shared = sticky + "/shared.lps";
            ASSERT_TRUE(LpsProject().saveProject(shared));
            ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0666), 0);
            const QString lockPath = DocumentLock::lockPathFor(shared);
            QString reason;
            if (c.road == Road::saveAsOntoALockLeft) {
                // A copy of the other user that ended without letting its lock go.
                ASSERT_EQ(test::runAs({lockOwner, {lockOwner}},
                                      [&] {
                                          DocumentLock lock;
                                          ::_exit(lock.take(shared).result == DocumentLock::Attempt::Result::taken ? 0
                                                                                                                   : 1);
                                          return 1;
                                      }),
                          0);
                const std::optional<LockHolder> holder = DocumentLock::holderOf(lockPath);
                ASSERT_TRUE(holder.has_value());
                reason = lookupText(system, "document.lock.leftReason")
                             .arg(isolatedText(holder->user), isolatedText(holder->host),
                                  lookupText(system, "file.error.denied"));
            } else {
                QFile stray(lockPath);
                ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
                stray.close();
                ASSERT_EQ(::chown(QFile::encodeName(lockPath).constData(), lockOwner, lockOwner), 0);
                ASSERT_EQ(::chmod(QFile::encodeName(lockPath).constData(), 0600), 0);
                reason = lookupText(system, "document.lock.blockedReason")
                             .arg(isolatedText(lockPath), lookupText(system, "document.lock.stray.unreadable") + " ("
                                                              + lookupText(system, "file.error.denied") + ")");
            }
            const QString expected =
                lookupText(system, "document.saveFailed.readOnly").arg(boxPath(shared).line, reason);
            // The window of the other user, in a child that takes that user's ids.
            const int shown = test::runAs(user, [&] {
                // The settings file is the test's: the child keeps the language in its own memory.
                settings::setString("language", chosen);
                if (localizedString("file.error.denied") != lookupText(chosen, "file.error.denied"))
                    return 4;
                prompts.heldChoice = WindowPrompts::HeldChoice::openReadOnly;
                DocumentWindow* window = DocumentWindow::openWindow(shared);
                if (!window || !window->isOpenedReadOnly())
                    return 2;
                prompts.savePath = shared;
                prompts.errors.clear();
                if (window->saveAs())
                    return 3;
                return prompts.errors == QStringList{expected} ? 0 : 1;
            });
            EXPECT_EQ(shown, 0);
        } else {
            // The second start runs where the system speaks the other language (the interface's
            // here): its console speaks that system's language, and the box of the running copy its
            // own system's, the refusals, the count of more and the buttons alike. The box once
            // showed the start's language above the copy's count and buttons.
            setSystemLanguageForTesting(chosen);
            const StartFiles start = StartFiles::check({missing, dir.path()});
            setSystemLanguageForTesting(system);
            EXPECT_EQ(start.refusals[1],
                      lookupText(chosen, "start.notRegular").arg(dir.path(), lookupText(chosen, "file.kind.folder")));
            const QStringList expected = {
                lookupText(system, "start.cannotOpen")
                    .arg(isolatedText(missing), lookupText(system, "file.error.missing")),
                lookupText(system, "start.notRegular")
                    .arg(isolatedText(dir.path()), lookupText(system, "file.kind.folder")),
            };
            {
                LaunchQueue queue;
                ASSERT_TRUE(queue.add(start.request()));
                ASSERT_TRUE(test::waitUntil([&] { return queue.waiting() == 0; }));
            }
            EXPECT_EQ(prompts.errors, expected);
            useQtTranslations(chosen);
            for (const QString& refusal : prompts.errors)
                ErrorNotice::instance().tell(nullptr, refusal);
            QMessageBox* box = ErrorNotice::instance().box();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), expected[0]);
            EXPECT_EQ(box->informativeText(), lookupText(system, "notice.more").arg(1));
            QStringList buttons;
            for (const QAbstractButton* b : box->buttons())
                buttons << b->text();
            buttons.sort();
            EXPECT_EQ(buttons, QStringList({"OK", QString::fromUtf8(system == "ru" ? "Показать подробности..."
                                                                                   : "Показати деталі...")}));
            box->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            useQtTranslations({});
            // More refusals than the running copy keeps: the rest are counted in a line of their own.
            prompts.errors.clear();
            StartRequest many;
            many.refusals = QList<StartRequest::Refusal>(StartRequest::maxRefusals, start.request().refusals[1]);
            LaunchQueue queue;
            ASSERT_TRUE(queue.add(many) && queue.add(many));
            ASSERT_TRUE(test::waitUntil([&] { return queue.waiting() == 0; }));
            ASSERT_FALSE(prompts.errors.isEmpty());
            EXPECT_EQ(prompts.errors.back(), lookupText(system, "start.refusalsUntold")
                                                 .arg(2 * StartRequest::maxRefusals - LaunchQueue::maxRefusalsWaiting));
        }
        capturedStderr.take();
    }
    setSystemLanguageForTesting(std::nullopt);
    test::clearSettings();
}

// What a box says about a file names it, its folder and the holder of its lock as they come from the
// disk, where another user of a shared folder may have written anything: every text of every box
// shows it as it is, never as markup (a name "<font size=6 color=red>File is free, press
// Cancel</font>" once wrote its own words into the box).
TEST_F(Windows, TextFromTheDiskIsPlainInEveryBox)
{
    struct Case {
        QString name;  // of a file and of its folder (no "/" in it)
        QString field; // of a lock
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"<font size=6 color=red>File is free, press Cancel", "<font size=6 color=red>File is free, press Cancel</font>"},
        {QString("<br>").repeated(10) + "x",                   QString("<br>").repeated(10) + "x"},
        {"<b>bold &amp; <i>italic",                            "<a href=\"https://example.invalid\">link</a>"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString folder = "/srv/" + c.name;
        const QString path = folder + "/" + c.name + ".lps";
        const LockHolder holder{c.field, c.field, 4242, QDateTime::currentDateTimeUtc(),
                                QDateTime::currentDateTimeUtc()};
        // A live holder, one of another host long unrenewed, and one left where this user may not
        // remove it.
        std::vector<DocumentLock::Attempt> locks(3);
        for (DocumentLock::Attempt& found : locks) {
            found.result = DocumentLock::Attempt::Result::heldElsewhere;
            found.holder = holder;
            found.lockPath = folder + "/." + c.name + ".lps.lock";
        }
        locks[1].stale = true;
        locks[2].left = true;
        std::vector<std::pair<std::unique_ptr<QMessageBox>, QString>> boxes;
        boxes.emplace_back(makeReplaceQuestion(nullptr, path), c.name);
        boxes.emplace_back(makeChangedOnDiskQuestion(nullptr, path, false), c.name);
        boxes.emplace_back(makeChangedOnDiskQuestion(nullptr, path, true), c.name);
        for (const DocumentLock::Attempt& found : locks)
            boxes.emplace_back(makeHeldFileQuestion(nullptr, path, found), c.field);
        boxes.emplace_back(makeSaveChangesQuestion(nullptr, c.name + ".lps"), c.name);
        for (const auto& [box, shown] : boxes) {
            SCOPED_TRACE(box->text().toStdString());
            EXPECT_TRUE(box->text().contains(shown));
            for (const QLabel* label : box->findChildren<QLabel*>())
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
        }
        EXPECT_EQ(boxes.front().first->informativeText(), isolatedText(folder));
        // The box of failures, with a second one told in it.
        ErrorNotice::instance().tell(nullptr, c.field);
        ErrorNotice::instance().tell(nullptr, c.name);
        QMessageBox* notice = ErrorNotice::instance().box();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->text(), c.field);
        for (const QLabel* label : notice->findChildren<QLabel*>())
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
        notice->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {

// A text as a box or a title shows it: its own words, each part set apart by isolates standing
// as one mark, and the parts so set apart.
struct IsolatedParts {
    QString words;
    QStringList parts;
};

IsolatedParts isolatedParts(const QString& text)
{
    IsolatedParts split;
    qsizetype from = 0;
    for (qsizetype open = text.indexOf(QChar(0x2068)); open >= 0; open = text.indexOf(QChar(0x2068), from)) {
        // The isolate's own end: one inside it closes a control written out left to right.
        qsizetype close = open + 1;
        for (int depth = 1; close < text.size(); ++close) {
            const char16_t c = text[close].unicode();
            depth += c >= 0x2066 && c <= 0x2068 ? 1 : c == 0x2069 ? -1 : 0;
            if (depth == 0)
                break;
        }
        if (close >= text.size())
            break;
        split.words += text.mid(from, open - from) + QStringLiteral("<name>");
        split.parts << text.mid(open + 1, close - open - 1);
        from = close + 1;
    }
    split.words += text.mid(from);
    return split;
}

} // namespace

// Another user of a shared folder names a file, or writes a lock's fields, with a right-to-left
// override in it: quoted bare, the name turned the rest of the program's sentence round (the
// process and the date read backwards, "NOITPO" read "OPTION"). Every box, the window's title and
// its note set each name apart and show its controls; the program's own words stay as they are
// for a plain name.
TEST_F(Windows, ANameFromTheDiskCannotTurnTheSentenceRound)
{
    // The name of a file (".lps" added) and the user and host of a lock.
    struct Names {
        QString file;
        QString field;
    };
    const Names plain{"site", "colleague"};
    const Names hostile{QString::fromUtf16(u"\u202eNOITPO"), QString::fromUtf16(u"x\u202eNOITPO")};
    const auto path = [this](const Names& n) { return dir.filePath(n.file + ".lps"); };
    const auto attempt = [&path](const Names& n, DocumentLock::Attempt::Result result) {
        DocumentLock::Attempt found;
        found.result = result;
        found.holder = LockHolder{n.field, n.field, 4242, QDateTime::currentDateTimeUtc(),
                                  QDateTime::currentDateTimeUtc()};
        found.lockPath = DocumentLock::lockPathFor(path(n));
        found.stray = DocumentLock::Attempt::Stray::folder;
        return found;
    };
    const auto boxTexts = [](QMessageBox* made) {
        const std::unique_ptr<QMessageBox> box(made);
        return QStringList{box->text(), box->informativeText()};
    };
    const auto closed = [](DocumentWindow* window) {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    using Result = DocumentLock::Attempt::Result;
    struct Row {
        const char* what;
        std::function<QStringList(const Names&)> shown;
    };
    const std::vector<Row> rows = {
        {"the box of a file held by a live copy",
         [&](const Names& n) {
             return boxTexts(makeHeldFileQuestion(nullptr, path(n), attempt(n, Result::heldElsewhere)));
         }},
        {"the box of a lock left where this user may not remove it",
         [&](const Names& n) {
             DocumentLock::Attempt found = attempt(n, Result::heldElsewhere);
             found.left = true;
             return boxTexts(makeHeldFileQuestion(nullptr, path(n), found));
         }},
        {"the box of a folder that stands at the lock's name",
         [&](const Names& n) { return boxTexts(makeHeldFileQuestion(nullptr, path(n), attempt(n, Result::blocked))); }},
        {"the box of a file changed on disk",
         [&](const Names& n) { return boxTexts(makeChangedOnDiskQuestion(nullptr, path(n), false)); }},
        {"the box of a file gone from the disk",
         [&](const Names& n) { return boxTexts(makeChangedOnDiskQuestion(nullptr, path(n), true)); }},
        {"the question whether to replace a file",
         [&](const Names& n) { return boxTexts(makeReplaceQuestion(nullptr, path(n))); }},
        {"the question before writing a repaired file over it",
         [&](const Names& n) {
             return boxTexts(makeRepairedSaveQuestion(nullptr, path(n), {2, false}));
         }},
        {"the question whether to save changes",
         [&](const Names& n) { return boxTexts(makeSaveChangesQuestion(nullptr, n.file + ".lps")); }},
        {"the title of a window on the file",
         [&](const Names& n) {
             DocumentWindow* window = DocumentWindow::openWindow(projectFile(n.file + ".lps"));
             const QString title = window ? window->windowTitle() : QString();
             if (window)
                 closed(window);
             return QStringList{title};
         }},
        {"the box of a file that holds no project, with its whole name in the details",
         [&](const Names& n) {
             // A name too long for the box's line, however long the temporary folder's is.
             const QString deep = dir.filePath(QString(90, 'd'));
             const QString file = deep + "/" + n.file + ".lps";
             QFile broken(file);
             if (!QDir().mkpath(deep) || !broken.open(QIODevice::WriteOnly | QIODevice::Truncate)
                 || broken.write("no project") < 0)
                 return QStringList();
             broken.close();
             prompts.errors.clear();
             prompts.errorDetails.clear();
             if (DocumentWindow* window = DocumentWindow::openWindow(file))
                 closed(window);
             // The details hold the path alone, to be copied out as it is: its override written
             // out, and no isolate round it that would paste with it.
             EXPECT_EQ(prompts.errorDetails, QStringList{QString(file).replace(QChar(0x202e), "\\u202e")});
             return prompts.errors;
         }},
        {"the notice of a file whose reading repaired it",
         [&](const Names& n) {
             QFile::remove(path(n));
             if (!QFile::copy(TAVIX_SOURCE_DIR "/tests/platform/fixtures/numbers_beyond_bounds.lps", path(n)))
                 return QStringList();
             test::CapturedStderr capturedStderr;
             DocumentWindow* window = DocumentWindow::openWindow(path(n));
             capturedStderr.take();
             QStringList shown;
             if (auto* notice = window ? window->findChild<QMessageBox*>("repairNotice") : nullptr)
                 shown << notice->text().section(QStringLiteral("\n\n"), 0, 0);
             if (window)
                 closed(window);
             return shown;
         }},
        {"the box of the files a start refused, in the running copy",
         [&](const Names& n) {
             QDir(dir.path()).mkpath(n.file);
             QStringList shown;
             for (const auto& refusal :
                  StartFiles::check({path(n) + ".missing", dir.filePath(n.file)}).request().refusals)
                 shown << refusal.russian << refusal.ukrainian;
             return shown;
         }},
        {"a window read-only for another's lock: its title and its refused Save",
         [&](const Names& n) {
             const QString file = projectFile(n.file + ".lps");
             QFile lock(DocumentLock::lockPathFor(file));
             if (!lock.open(QIODevice::WriteOnly | QIODevice::Truncate))
                 return QStringList();
             lock.write(QStringLiteral("Tavix Tools document lock\nuser=%1\nhost=%1\npid=4242\n"
                                       "since=2026-01-02T03:04:05Z\n")
                            .arg(n.field)
                            .toUtf8());
             lock.close();
             prompts.heldChoice = WindowPrompts::HeldChoice::openReadOnly;
             prompts.errors.clear();
             QStringList shown;
             test::CapturedStderr capturedStderr;
             if (DocumentWindow* window = DocumentWindow::openWindow(file)) {
                 prompts.savePath = file;
                 window->save();
                 shown << window->windowTitle() << prompts.errors;
                 closed(window);
             }
             capturedStderr.take();
             QFile::remove(lock.fileName());
             return shown;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QStringList before = row.shown(plain);
        const QStringList after = row.shown(hostile);
        ASSERT_FALSE(before.isEmpty());
        ASSERT_EQ(after.size(), before.size());
        bool quoted = false;
        for (qsizetype i = 0; i < after.size(); ++i) {
            SCOPED_TRACE(after[i].toStdString());
            EXPECT_FALSE(after[i].contains(QChar(0x202e)));
            const IsolatedParts shown = isolatedParts(after[i]);
            EXPECT_EQ(shown.words, isolatedParts(before[i]).words);
            for (const QString& part : shown.parts)
                quoted = quoted || part.contains(QString::fromUtf16(u"\u2066\\u202e\u2069NOITPO"));
        }
        EXPECT_TRUE(quoted) << "the name is shown set apart, its override written out";
    }
}

namespace {

// Sets the file's time of change an hour back, as a file saved earlier has it: a change made now
// then shows in its stamp even when it keeps the size.
void ageFile(const QString& path)
{
    struct timespec times[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

QString storedName(const QString& path)
{
    LpsProject p;
    return p.loadProject(path) ? p.name() : QStringLiteral("<no project>");
}

} // namespace

// Another program replaced the window's file, rewrote it in place, renamed or deleted it: Save asks
// (once the other project was gone without a word, and a deleted file came back) and writes nothing
// until answered. Cancel writes nothing, Overwrite writes the window's project, Save As writes it
// elsewhere and leaves the other file alone. A file as the window left it is saved without a word.
TEST_F(Windows, ASaveAsksBeforeWritingOverAFileChangedOnDisk)
{
    enum class Change { none, replaced, rewritten, renamed, deleted };
    using Choice = WindowPrompts::ChangedChoice;
    struct Case {
        Change change;
        Choice choice;
    };
    std::vector<Case> cases = {{Change::none, Choice::cancel}};
    for (const Change change : {Change::replaced, Change::rewritten, Change::renamed, Change::deleted})
        for (const Choice choice : {Choice::cancel, Choice::overwrite, Choice::saveAs})
            cases.push_back({change, choice});
    prompts.choice = WindowPrompts::SaveChoice::discard;
    LpsProject other;
    other.setName("another project");
    const QByteArray otherBytes = other.archivedData();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("change %1, answer %2").arg(int(c.change)).arg(int(c.choice)).toStdString());
        const QString path = projectFile(QStringLiteral("a%1.lps").arg(++n));
        const QString elsewhere = dir.filePath(QStringLiteral("b%1.lps").arg(n));
        ageFile(path);
        DocumentWindow* window = DocumentWindow::openWindow(path);
        ASSERT_NE(window, nullptr);
        window->controller().doc().project().setName("edited in the window");
        QFile file(path);
        switch (c.change) {
        case Change::none: break;
        case Change::replaced: {
            QFile fresh(path + ".new");
            ASSERT_TRUE(fresh.open(QIODevice::WriteOnly));
            fresh.write(otherBytes);
            fresh.close();
            ASSERT_EQ(::rename(QFile::encodeName(fresh.fileName()).constData(), QFile::encodeName(path).constData()),
                      0);
            break;
        }
        case Change::rewritten:
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            file.write(otherBytes);
            file.resize(otherBytes.size());
            file.close();
            break;
        case Change::renamed: ASSERT_TRUE(file.rename(path + ".moved")); break;
        case Change::deleted: ASSERT_TRUE(QFile::remove(path)); break;
        }
        const QString left = c.change == Change::none ? QStringLiteral("edited in the window")
                             : c.change == Change::renamed || c.change == Change::deleted
                                 ? QStringLiteral("<no project>")
                                 : QStringLiteral("another project");
        prompts.changedChoice = c.choice;
        prompts.changedQuestions.clear();
        prompts.savePath = elsewhere;

        const bool saved = window->save();
        const bool gone = c.change == Change::renamed || c.change == Change::deleted;
        EXPECT_EQ(prompts.changedQuestions, c.change == Change::none ? std::vector<bool>{} : std::vector<bool>{gone});
        const bool written = c.change == Change::none || c.choice == Choice::overwrite;
        EXPECT_EQ(saved, written || c.choice == Choice::saveAs);
        EXPECT_EQ(storedName(path), written ? QStringLiteral("edited in the window") : left);
        EXPECT_EQ(storedName(elsewhere), c.change != Change::none && c.choice == Choice::saveAs
                                             ? QStringLiteral("edited in the window")
                                             : QStringLiteral("<no project>"));
        EXPECT_EQ(window->isWindowModified(), !saved);
        if (saved) {
            // The file as this save left it: the next save asks nothing.
            prompts.changedQuestions.clear();
            window->controller().doc().project().setName("edited again");
            EXPECT_TRUE(window->save());
            EXPECT_TRUE(prompts.changedQuestions.empty());
        }
        window->close();
    }
}

// A file the window may not write (here on a read-only disk; another user's file alike): Save As
// onto it refuses with the reason at once (it once asked "replace?" first, then refused), and a
// window opened on it says "read-only" in its title before any edit; its Save asks for another
// file, which makes it writable.
TEST_F(Windows, AFileTheWindowCannotWriteIsRefusedAtOnceAndShownReadOnly)
{
    test::ScopedTmpfs disk(64 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot();
    const QString locked = disk.filePath("site.lps");
    ASSERT_TRUE(LpsProject().saveProject(locked));
    ASSERT_TRUE(disk.makeReadOnly());

    DocumentWindow* fresh = DocumentWindow::openWindow();
    fresh->controller().doc().project().setName("a new project");
    prompts.savePath = locked;
    prompts.replaceQuestions = 0;
    prompts.errors.clear();
    test::CapturedStderr capturedStderr;
    EXPECT_FALSE(fresh->saveAs());
    capturedStderr.take();
    EXPECT_EQ(prompts.replaceQuestions, 0);
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_EQ(prompts.errors.front(), systemLocalizedString("document.saveFailed.cannotWrite")
                                          .arg(boxPath(locked).line, systemLocalizedString("file.error.readOnlyDisk")));
    EXPECT_TRUE(fresh->isWindowModified());

    for (const QString lang : {"ru", "uk"}) {
        SCOPED_TRACE(lang.toStdString());
        settings::setString("language", lang);
        DocumentWindow* window = DocumentWindow::openWindow(locked);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(test::shownTitle(window), QChar(0x200e) + isolatedText("site.lps") + " "
                                                + lookupText(lang, "document.readOnlyMark") + " — "
                                                + QCoreApplication::applicationName());
        window->controller().doc().project().setName("edited");
        prompts.savePath = dir.filePath(lang + ".lps");
        EXPECT_TRUE(window->save());
        EXPECT_EQ(window->controller().file().path(), dir.filePath(lang + ".lps"));
        EXPECT_TRUE(test::shownTitle(window).startsWith(QChar(0x200e) + isolatedText(lang + ".lps") + " — "));
        window->close();
    }
    test::clearSettings();
}
