#pragma once
// The General pane of the preferences: the e-mail, kept in the settings, and the password, kept
// in the session's keyring.

#include "app/preferencePage.h"

#include <QString>

class QLabel;
class QLineEdit;

namespace tavix {

class PasswordStore;

// The General page: the e-mail (setting "account", written at every change) and the password
// (kept in the session's keyring, never in the settings file, written when the field is left or
// confirmed). While the keyring is asked the page
// says so; when there is none, or it does not answer in time, the page says that the password
// cannot be kept and the field stays disabled; when the keyring was not opened (its prompt
// cancelled), it says that, and that the password was neither read nor kept.
class GeneralSettingsView : public PreferencePage {
    Q_OBJECT
public:
    // The keyring service name is the application's unless a test gives its own.
    explicit GeneralSettingsView(const QString& keyringService = {}, QWidget* parent = nullptr);
    ~GeneralSettingsView() override;

    QLineEdit* accountField() const { return account_; }
    QLineEdit* passwordField() const { return password_; }
    QLabel* passwordNote() const { return note_; }
    PasswordStore* passwordStore() const { return store_; }

protected:
    void retranslate() override;

private:
    void showStoreState();
    // Hands the password typed since the last write to the keyring.
    void storePassword();

    QLabel* accountLabel_ = nullptr;
    QLabel* passwordLabel_ = nullptr;
    QLineEdit* account_ = nullptr;
    QLineEdit* password_ = nullptr;
    QLabel* note_ = nullptr;
    PasswordStore* store_ = nullptr;
};

} // namespace tavix
