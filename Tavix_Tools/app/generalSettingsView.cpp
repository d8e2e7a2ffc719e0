#include "app/generalSettingsView.h"

#include "app/passwordStore.h"
#include "platform/localization.h"
#include "platform/settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tavix {

namespace {
constexpr int kLabelWidth = 100;

QHBoxLayout* labelledRow(QLabel* label, QWidget* field)
{
    auto* row = new QHBoxLayout;
    label->setFixedWidth(kLabelWidth);
    label->setAlignment(Qt::AlignCenter);
    row->addWidget(label);
    row->addWidget(field, 1);
    return row;
}
} // namespace

GeneralSettingsView::GeneralSettingsView(const QString& keyringService, QWidget* parent)
    : PreferencePage(parent)
{
    auto* layout = new QVBoxLayout(this);

    account_ = new QLineEdit(settings::string(QStringLiteral("account")).value_or(QString()));
    account_->setObjectName(QStringLiteral("account"));
    connect(account_, &QLineEdit::textEdited, this,
            [](const QString& text) { settings::setString(QStringLiteral("account"), text); });
    accountLabel_ = new QLabel;
    layout->addLayout(labelledRow(accountLabel_, account_));

    password_ = new QLineEdit;
    password_->setObjectName(QStringLiteral("password"));
    password_->setEchoMode(QLineEdit::Password);
    // Nothing to edit until the keyring has said what it holds.
    password_->setEnabled(false);
    passwordLabel_ = new QLabel;
    layout->addLayout(labelledRow(passwordLabel_, password_));

    note_ = new QLabel;
    note_->setObjectName(QStringLiteral("passwordNote"));
    note_->setWordWrap(true);
    layout->addWidget(note_);
    layout->addStretch(1);

    store_ = new PasswordStore(keyringService, this);
    connect(store_, &PasswordStore::loaded, this, [this] {
        password_->setText(store_->password());
        showStoreState();
    });
    connect(store_, &PasswordStore::stateChanged, this, [this] { showStoreState(); });
    // The keyring is written when the password is finished (Return, or the field left), not at
    // every letter: a keyring that has to make or open itself asks the user at each write.
    connect(password_, &QLineEdit::editingFinished, this, &GeneralSettingsView::storePassword);
    store_->load();
    retranslate();
}

GeneralSettingsView::~GeneralSettingsView()
{
    // A password typed and not yet finished when the pane closes is kept all the same.
    storePassword();
}

void GeneralSettingsView::storePassword()
{
    // Only what the user typed since the last write: leaving the field untouched, or the field
    // losing the focus as a refused write disables it, asks the keyring nothing.
    if (!password_->isModified())
        return;
    password_->setModified(false);
    store_->store(password_->text());
}

void GeneralSettingsView::retranslate()
{
    const QString accountText = localizedString("preference.e-mail");
    accountLabel_->setText(accountText);
    account_->setPlaceholderText(accountText);
    const QString passwordText = localizedString("preference.password");
    passwordLabel_->setText(passwordText);
    password_->setPlaceholderText(passwordText);
    showStoreState();
}

void GeneralSettingsView::showStoreState()
{
    const PasswordStore::State state = store_->state();
    password_->setEnabled(state == PasswordStore::State::available);
    // A keyring that has to be started can take long to answer: the disabled field says why.
    if (state == PasswordStore::State::unknown)
        note_->setText(localizedString("preference.passwordAsking"));
    else if (state == PasswordStore::State::unavailable)
        note_->setText(localizedString("preference.passwordUnavailable"));
    else if (state == PasswordStore::State::declined)
        note_->setText(store_->writeDeclined() ? localizedString("preference.passwordNotKept")
                                               : localizedString("preference.passwordDeclined"));
    note_->setVisible(state != PasswordStore::State::available);
}

} // namespace tavix
