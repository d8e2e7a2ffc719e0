// Without a keyring in the session the General pane says that the password cannot be kept, and
// nothing of it reaches the settings file; with a keyring that stays closed it says that.
#include "app/passwordStore.h"
#include "app/generalSettingsView.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "support/wait.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavix;

TEST(NoKeyring, GeneralPaneSaysThePasswordCannotBeKept)
{
    GeneralSettingsView view(QStringLiteral("Tavix Tools no keyring test"));
    // At once, before the keyring has answered: the disabled field says why.
    EXPECT_FALSE(view.passwordField()->isEnabled());
    EXPECT_FALSE(view.passwordNote()->isHidden());
    EXPECT_EQ(view.passwordNote()->text(), localizedString("preference.passwordAsking"));
    ASSERT_TRUE(test::waitUntil([&] { return view.passwordStore()->state() != PasswordStore::State::unknown; }));
    EXPECT_EQ(view.passwordStore()->state(), PasswordStore::State::unavailable);
    EXPECT_FALSE(view.passwordField()->isEnabled());
    EXPECT_FALSE(view.passwordNote()->isHidden());
    EXPECT_EQ(view.passwordNote()->text(), localizedString("preference.passwordUnavailable"));
    EXPECT_FALSE(settings::string("password").has_value());
}

// A keyring that is there but stays closed, as the library answers it: the test runs on a bus of
// its own (closed_keyring_session.sh) whose keyring has yet to make its login keyring and cannot
// show the prompt for it, which the library answers as it answers a cancelled prompt (OtherError,
// "... collection/login does not exist"). The pane says that the keyring stayed closed, not that
// there is none (it once did, going by the code alone); and it asks the keyring once the password
// is finished, not at every letter (each write put the prompt again).
TEST(ClosedKeyring, ACancelledPromptIsToldAsAClosedKeyring)
{
    GeneralSettingsView view(QStringLiteral("Tavix Tools closed keyring test"));
    view.show();
    PasswordStore* store = view.passwordStore();
    ASSERT_TRUE(test::waitUntil([&] { return store->state() != PasswordStore::State::unknown; }));
    // Reading needs no prompt: the keyring has no such entry.
    ASSERT_EQ(store->state(), PasswordStore::State::available) << store->errorText().toStdString();
    QLineEdit* field = view.passwordField();
    field->setFocus();
    QTest::keyClicks(field, "secret");
    EXPECT_FALSE(store->isBusy()) << "a letter asked the keyring";
    EXPECT_EQ(store->state(), PasswordStore::State::available);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(store->isBusy());
    ASSERT_TRUE(test::waitUntil([&] { return !store->isBusy(); }));
    EXPECT_TRUE(store->errorText().contains("does not exist")) << store->errorText().toStdString();
    EXPECT_TRUE(PasswordStore::secretServiceOnTheBus());
    EXPECT_EQ(store->state(), PasswordStore::State::declined);
    EXPECT_FALSE(field->isEnabled());
    EXPECT_FALSE(view.passwordNote()->isHidden());
    // The read found no entry and the write was refused: the note says that the password was not kept.
    EXPECT_EQ(view.passwordNote()->text(), localizedString("preference.passwordNotKept"));
    EXPECT_NE(localizedString("preference.passwordNotKept"), localizedString("preference.passwordUnavailable"));
    EXPECT_FALSE(settings::string("password").has_value());
}
