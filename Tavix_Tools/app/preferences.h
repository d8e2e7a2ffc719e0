#pragma once
// The preferences window: a toolbar of panes (General, Language) over the page of the chosen pane.
// The panes are made anew each time the window is opened, so their titles follow the language in
// force at that moment.

#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace tavix {

class PasswordStore;

// The two pane identifiers.
inline const QString kGeneralPane = QStringLiteral("general");
inline const QString kLanguagePane = QStringLiteral("language");

struct PreferencePane {
    QString identifier;
    QString title;
    QIcon icon;
    QString iconDescription; // handed over as the key itself
    QWidget* content = nullptr;
};

// The General page: the e-mail (setting "account", written at every change) and the password
// (kept in the session's keyring, never in the settings file; when there is no keyring the page
// says that the password cannot be kept and the field is disabled).
class GeneralSettingsView : public QWidget {
    Q_OBJECT
public:
    // The keyring service name is the application's unless a test gives its own.
    explicit GeneralSettingsView(const QString& keyringService = {}, QWidget* parent = nullptr);

    QLineEdit* accountField() const { return account_; }
    QLineEdit* passwordField() const { return password_; }
    QLabel* passwordNote() const { return note_; }
    PasswordStore* passwordStore() const { return store_; }

private:
    void showStoreState();

    QLineEdit* account_ = nullptr;
    QLineEdit* password_ = nullptr;
    QLabel* note_ = nullptr;
    PasswordStore* store_ = nullptr;
};

// The Language page: the interface language, "ru" or "uk", stored under "language" at once.
class LanguageSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit LanguageSettingsView(QWidget* parent = nullptr);
    QComboBox* languagePicker() const { return picker_; }

private:
    QComboBox* picker_ = nullptr;
};

PreferencePane makeGeneralPane();
PreferencePane makeLanguagePane();

class PreferencesWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit PreferencesWindow(std::vector<PreferencePane> panes, QWidget* parent = nullptr);

    const std::vector<PreferencePane>& panes() const { return panes_; }
    // The identifier of the pane shown.
    QString currentPane() const;
    void showPane(const QString& identifier);

private:
    std::vector<PreferencePane> panes_;
    QStackedWidget* stack_ = nullptr;
};

} // namespace tavix
