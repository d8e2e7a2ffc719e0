// Without a keyring in the session the General pane says that the password cannot be kept, and
// nothing of it reaches the settings file.
#include "app/passwordStore.h"
#include "app/generalSettingsView.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "support/wait.h"

#include <qt6keychain/keychain.h>

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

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

// What a keyring's answer leaves the pane saying: a keyring that answered but was not opened (its
// prompt cancelled by the user, or access refused) is there, and the pane says so; it once said
// that there was no keyring at all.
TEST(NoKeyring, ACancelledPromptIsNoMissingKeyring)
{
    using State = PasswordStore::State;
    // clang-format off
    const std::vector<std::pair<QKeychain::Error, State>> answers = {
        {QKeychain::NoError,            State::available},
        {QKeychain::EntryNotFound,      State::available},
        {QKeychain::AccessDeniedByUser, State::declined},
        {QKeychain::AccessDenied,       State::declined},
        {QKeychain::NoBackendAvailable, State::unavailable},
        {QKeychain::NotImplemented,     State::unavailable},
        {QKeychain::OtherError,         State::unavailable},
    };
    // clang-format on
    for (const auto& [error, state] : answers)
        EXPECT_EQ(PasswordStore::stateAfter(error), state) << error;
    EXPECT_NE(localizedString("preference.passwordDeclined"), localizedString("preference.passwordUnavailable"));
}
