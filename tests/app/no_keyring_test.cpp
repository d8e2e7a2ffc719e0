// Without a keyring in the session the General pane says that the password cannot be kept, and
// nothing of it reaches the settings file.
#include "app/passwordStore.h"
#include "app/generalSettingsView.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "support/wait.h"

#include <QLabel>
#include <QLineEdit>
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
