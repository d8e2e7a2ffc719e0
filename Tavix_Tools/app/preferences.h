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

// A pane's page: 450 wide and as high as its content at that width, word-wrapped texts included,
// so that the window made around it never clips a line.
class PreferencePage : public QWidget {
    Q_OBJECT
public:
    explicit PreferencePage(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

// The General page: the e-mail (setting "account", written at every change) and the password
// (kept in the session's keyring, never in the settings file). While the keyring is asked the page
// says so; when there is none, or it does not answer in time, the page says that the password
// cannot be kept and the field stays disabled.
class GeneralSettingsView : public PreferencePage {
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
class LanguageSettingsView : public PreferencePage {
    Q_OBJECT
public:
    explicit LanguageSettingsView(QWidget* parent = nullptr);
    QComboBox* languagePicker() const { return picker_; }
    QLabel* comment() const { return comment_; }

private:
    QComboBox* picker_ = nullptr;
    QLabel* comment_ = nullptr;
};

PreferencePane makeGeneralPane();
PreferencePane makeLanguagePane();

// Opened over the document window it is given (a dialog of that window); Esc closes it.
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
