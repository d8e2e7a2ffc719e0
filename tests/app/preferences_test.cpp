// The preference panes: the language choice drives the text lookup, the e-mail goes to the
// settings at once, and the password goes to the session's keyring and never to the settings file.
#include "document/documentController.h"
#include "app/passwordStore.h"
#include "app/generalSettingsView.h"
#include "app/languageSettingsView.h"
#include "app/preferencesWindow.h"
#include "app/Tavix2App.h"
#include "building_editor/blockPropertiesView.h"
#include "building_editor/buildingBlockControlData.h"
#include "building_model/buildingObject.h"
#include "document/lpsDoc.h"
#include "platform/localization.h"
#include "risk_catalogue/riskData.h"
#include "zones_lines/zonesView.h"
#include "platform/settings.h"
#include "support/render_support.h"
#include "support/test_support.h"
#include "support/wait.h"

#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavix;

namespace {

const QString kService = QStringLiteral("Tavix Tools preferences test");

class Preferences : public ::testing::Test {
protected:
    void SetUp() override { test::clearSettings(); }
    void TearDown() override { test::clearSettings(); }
};

// Every byte the settings folder holds, to look for a secret in it.
QByteArray settingsFiles()
{
    settings::sync();
    QByteArray all;
    QDirIterator it(test::settingsFolder(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            all += f.readAll();
    }
    return all;
}

bool settled(GeneralSettingsView& view)
{
    return view.passwordStore()->state() != PasswordStore::State::unknown && !view.passwordStore()->isBusy();
}

} // namespace

TEST_F(Preferences, PickerShowsTheStoredLanguage)
{
    const std::vector<std::pair<QString, QString>> cases = {{"ru", "Русский"}, {"uk", "Українська"}};
    for (const auto& [code, shown] : cases) {
        settings::setString("language", code);
        LanguageSettingsView view;
        EXPECT_EQ(view.languagePicker()->currentData().toString(), code);
        EXPECT_EQ(view.languagePicker()->currentText(), shown);
    }
}

TEST_F(Preferences, ChoosingUkrainianSwitchesTheNextLookups)
{
    settings::setString("language", "ru");
    const QString kept = localizedString("preference.General");
    LanguageSettingsView view;
    QComboBox* picker = view.languagePicker();
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Down);
    EXPECT_EQ(settings::string("language"), QStringLiteral("uk"));
    EXPECT_EQ(localizedString("preference.General"), lookupText("uk", "preference.General"));
    EXPECT_NE(localizedString("preference.General"), kept);
    EXPECT_EQ(kept, lookupText("ru", "preference.General"));
}

// The Language pane's comment tells what a change brings at once, what follows after a restart and
// what always speaks the system language, naming the pages, and it is true: a page made after the
// change shows its own texts in the new language, the parameters' titles and choices, looked up
// once, keep the former one, and the building model's page keeps the system's.
TEST_F(Preferences, TheLanguageCommentSaysWhatFollowsAtOnce)
{
    const struct {
        const char* language;
        const char* atOnce;
        const char* restart;
        const char* dialogs;
    } comments[] = {
        {"ru", "сразу получают страницы", "после перезапуска", "окна открытия и сохранения файлов"},
        {"uk", "одразу отримують сторінки", "після перезапуску", "вікна відкриття й збереження файлів"},
    };
    for (const auto& c : comments) {
        settings::setString("language", c.language);
        LanguageSettingsView view;
        const QString comment = view.comment()->text();
        EXPECT_EQ(comment, lookupText(c.language, "preference.languageComment"));
        for (const char* part : {c.atOnce, c.restart, c.dialogs})
            EXPECT_TRUE(comment.contains(QString::fromUtf8(part))) << part << ": " << comment.toStdString();
        // The pages that stay in the system language, by the names the sidebar gives them.
        for (const char* page : {"tools.sidebarItem0", "info.sidebarItem0", "calcmodel.sidebarItem3"})
            EXPECT_TRUE(comment.contains(lookupText(c.language, page))) << page << ": " << comment.toStdString();
    }

    settings::setString("language", "ru");
    setSystemLanguageForTesting(QStringLiteral("ru"));
    const QString parameterTitle = paramLrt().title;
    LanguageSettingsView view;
    view.languagePicker()->setFocus();
    QTest::keyClick(view.languagePicker(), Qt::Key_Down);
    ASSERT_EQ(interfaceLanguage(), "uk");
    DocumentController doc;
    ZonesView page(doc);
    QStringList titles;
    for (const QGroupBox* box : page.findChildren<QGroupBox*>())
        titles << box->title();
    EXPECT_TRUE(titles.contains(lookupText("uk", "riskForm.resistivity"))) << titles.join(" | ").toStdString();
    EXPECT_EQ(paramLrt().title, parameterTitle) << "looked up once, until a restart";
    BuildingBlockControlData editorState;
    BlockPropertiesView blockPanel(doc, doc.project().building().blocks().front(), editorState);
    setSystemLanguageForTesting(std::nullopt);
    const auto* blockBox = blockPanel.findChild<QGroupBox*>();
    ASSERT_NE(blockBox, nullptr);
    EXPECT_EQ(blockBox->title(), lookupText("ru", "buildingEditor.blockProperties"));
}

TEST_F(Preferences, PanesComeInOrderWithTitlesOfTheLanguageInForce)
{
    for (const QString lang : {"uk", "ru"}) {
        settings::setString("language", lang);
        PreferencesWindow window({makeGeneralPane(), makeLanguagePane()});
        ASSERT_EQ(window.panes().size(), 2u);
        EXPECT_EQ(window.panes()[0].identifier, "general");
        EXPECT_EQ(window.panes()[0].title, lookupText(lang, "preference.General"));
        EXPECT_EQ(window.panes()[1].identifier, "language");
        EXPECT_EQ(window.panes()[1].title, lookupText(lang, "preference.Language"));
        EXPECT_EQ(window.currentPane(), "general");
        window.showPane("language");
        EXPECT_EQ(window.currentPane(), "language");
    }
}

// A language chosen in the Language pane reaches the window it was chosen in at once: the titles of
// the panes and of the window, and the texts of both pages (they once kept the language the window
// had opened in until it was opened again).
TEST_F(Preferences, TheWindowFollowsALanguageChosenInIt)
{
    // clang-format off
    const std::vector<std::pair<QString, QString>> switches = {
        {"ru", "uk"},
        {"uk", "ru"},
    };
    // clang-format on
    for (const auto& [from, to] : switches) {
        SCOPED_TRACE((from + " to " + to).toStdString());
        settings::setString("language", from);
        PreferencesWindow window({makeGeneralPane(), makeLanguagePane()});
        window.show();
        window.showPane("language");
        auto* general = qobject_cast<GeneralSettingsView*>(window.panes()[0].content);
        auto* language = qobject_cast<LanguageSettingsView*>(window.panes()[1].content);
        ASSERT_TRUE(general && language);
        QComboBox* picker = language->languagePicker();
        picker->setCurrentIndex(picker->findData(to));
        emit picker->activated(picker->currentIndex());
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
        EXPECT_EQ(window.windowTitle(), lookupText(to, "preference.Language"));
        EXPECT_EQ(window.panes()[0].title, lookupText(to, "preference.General"));
        auto* generalAction = window.findChild<QAction*>("general");
        ASSERT_NE(generalAction, nullptr);
        EXPECT_EQ(generalAction->text(), lookupText(to, "preference.General"));
        EXPECT_EQ(language->comment()->text(), lookupText(to, "preference.languageComment"));
        QStringList labels;
        for (const QLabel* label : window.findChildren<QLabel*>())
            labels << label->text();
        for (const char* key : {"preference.language", "preference.e-mail", "preference.password"})
            EXPECT_TRUE(labels.contains(lookupText(to, key))) << key;
        EXPECT_EQ(general->accountField()->placeholderText(), lookupText(to, "preference.e-mail"));
    }
    useQtTranslations({});
}

// Every line of both panes is inside the window, in both languages: the Russian comment of the
// Language pane wraps to more lines than the Ukrainian one, and the General pane's note comes and
// goes with the keyring's answer.
TEST_F(Preferences, BothPanesShowWholeInEitherLanguage)
{
    const auto whole = [](QWidget* page) {
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(page) || label->text().isEmpty())
                continue;
            SCOPED_TRACE(label->text().toStdString());
            if (label->wordWrap())
                EXPECT_GE(label->height(), label->heightForWidth(label->width()));
            else
                EXPECT_GE(label->height(), label->sizeHint().height());
            const QRect inWindow(label->mapTo(page->window(), QPoint(0, 0)), label->size());
            EXPECT_TRUE(page->window()->rect().contains(inWindow));
        }
    };
    for (const QString lang : {"ru", "uk"}) {
        SCOPED_TRACE(lang.toStdString());
        settings::setString("language", lang);
        PreferencesWindow window({makeGeneralPane(), makeLanguagePane()});
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto* general = qobject_cast<GeneralSettingsView*>(window.panes()[0].content);
        ASSERT_TRUE(general);
        // Until the keyring answers the page says that it is being asked.
        if (general->passwordStore()->state() == PasswordStore::State::unknown) {
            EXPECT_FALSE(general->passwordField()->isEnabled());
            EXPECT_EQ(general->passwordNote()->text(), lookupText(lang, "preference.passwordAsking"));
            QCoreApplication::sendPostedEvents();
            whole(general);
        }
        ASSERT_TRUE(test::waitUntil([&] { return settled(*general); }));
        QCoreApplication::sendPostedEvents();
        whole(general);

        window.showPane("language");
        QCoreApplication::sendPostedEvents();
        auto* language = qobject_cast<LanguageSettingsView*>(window.panes()[1].content);
        ASSERT_TRUE(language);
        EXPECT_TRUE(language->comment()->isVisible());
        whole(language);
    }
}

// The placeholders of the empty fields read on the fields at 4.5:1 at least, whether the keyring
// has answered or not (the platform's half-transparent text read at 4.0:1).
TEST_F(Preferences, PlaceholdersReadOnTheirFields)
{
    prepareApplication(*qApp);
    GeneralSettingsView view(kService);
    view.resize(600, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const auto expectReadable = [&view](const char* when) {
        for (QLineEdit* field : {view.accountField(), view.passwordField()}) {
            SCOPED_TRACE(when + (" " + field->objectName().toStdString()));
            ASSERT_TRUE(field->text().isEmpty());
            field->clearFocus(); // no cursor in the picture
            const QImage shown = field->grab().toImage();
            // Inside the frame, where the placeholder stands.
            EXPECT_GE(test::textContrast(shown, field->rect().adjusted(4, 4, -4, -4)), 4.5);
        }
    };
    if (view.passwordStore()->state() == PasswordStore::State::unknown)
        expectReadable("asking the keyring");
    ASSERT_TRUE(test::waitUntil([&] { return settled(view); }));
    expectReadable("the keyring answered");
}

TEST_F(Preferences, AccountIsWrittenAtOnceAndShownAgain)
{
    {
        GeneralSettingsView view(kService);
        QTest::keyClicks(view.accountField(), "engineer@example.org");
        EXPECT_EQ(settings::string("account"), QStringLiteral("engineer@example.org"));
        ASSERT_TRUE(test::waitUntil([&] { return settled(view); }));
    }
    {
        GeneralSettingsView view(kService);
        EXPECT_EQ(view.accountField()->text(), "engineer@example.org");
        view.accountField()->selectAll();
        QTest::keyClick(view.accountField(), Qt::Key_Backspace);
        EXPECT_EQ(settings::string("account"), QString());
        ASSERT_TRUE(test::waitUntil([&] { return settled(view); }));
    }
}

// Runs inside the private keyring that the test script starts.
TEST_F(Preferences, PasswordGoesToTheKeyringNeverToTheSettings)
{
    const QString secret = QStringLiteral("Gr0za-%1").arg(QCoreApplication::applicationPid());
    {
        GeneralSettingsView view(kService);
        ASSERT_TRUE(test::waitUntil([&] { return settled(view); }));
        ASSERT_EQ(view.passwordStore()->state(), PasswordStore::State::available)
            << "no keyring in this session: " << view.passwordStore()->errorText().toStdString();
        EXPECT_TRUE(view.passwordNote()->isHidden());
        EXPECT_EQ(view.passwordField()->echoMode(), QLineEdit::Password);
        QLineEdit* field = view.passwordField();
        field->clear();
        QTest::keyClicks(field, secret);
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_TRUE(test::waitUntil([&] { return settled(view); }));
        EXPECT_EQ(view.passwordStore()->password(), secret);
    }
    EXPECT_FALSE(settingsFiles().contains(secret.toUtf8()));
    EXPECT_FALSE(settings::string("password").has_value());
    {
        GeneralSettingsView view(kService);
        ASSERT_TRUE(test::waitUntil([&] { return settled(view); }));
        EXPECT_EQ(view.passwordField()->text(), secret);
        // Emptying the field removes the entry.
        view.passwordField()->selectAll();
        QTest::keyClick(view.passwordField(), Qt::Key_Backspace);
        QTest::keyClick(view.passwordField(), Qt::Key_Return);
        ASSERT_TRUE(test::waitUntil([&] { return settled(view); }));
    }
    PasswordStore store(kService);
    store.load();
    ASSERT_TRUE(test::waitUntil([&] { return store.state() != PasswordStore::State::unknown; }));
    EXPECT_EQ(store.password(), QString());
}

TEST_F(Preferences, ClosingThePaneRightAfterTypingStillKeepsThePassword)
{
    {
        GeneralSettingsView view(kService);
        ASSERT_TRUE(test::waitUntil([&] { return settled(view); }));
        ASSERT_EQ(view.passwordStore()->state(), PasswordStore::State::available);
        view.passwordField()->clear();
        QTest::keyClicks(view.passwordField(), "kept-after-close");
        // The pane closes while the keyring is still busy with the first letters.
    }
    const auto stored = [] {
        PasswordStore reader(kService);
        reader.load();
        test::waitUntil([&] { return reader.state() != PasswordStore::State::unknown; });
        return reader.password();
    };
    EXPECT_TRUE(test::waitUntil([&] { return stored() == "kept-after-close"; }));
    PasswordStore cleaner(kService);
    cleaner.store(QString());
    ASSERT_TRUE(test::waitUntil([&] { return !cleaner.isBusy(); }));
}

TEST_F(Preferences, QuickTypingEndsWithTheLastValueStored)
{
    PasswordStore store(kService);
    store.load();
    ASSERT_TRUE(test::waitUntil([&] { return store.state() != PasswordStore::State::unknown; }));
    ASSERT_EQ(store.state(), PasswordStore::State::available);
    for (const QString v : {"a", "ab", "abc", "abcd"})
        store.store(v);
    ASSERT_TRUE(test::waitUntil([&] { return !store.isBusy(); }));
    PasswordStore reader(kService);
    reader.load();
    ASSERT_TRUE(test::waitUntil([&] { return reader.state() != PasswordStore::State::unknown; }));
    EXPECT_EQ(reader.password(), "abcd");
    store.store(QString());
    ASSERT_TRUE(test::waitUntil([&] { return !store.isBusy(); }));
}
