#include "app/preferences.h"

#include "forms/images.h"
#include "app/passwordStore.h"
#include "platform/localization.h"
#include "platform/settings.h"

#include <QActionGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavix {

namespace {
constexpr int kContentWidth = 450;
constexpr int kLabelWidth = 100;

QHBoxLayout* labelledRow(const QString& text, QWidget* field)
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(text);
    label->setFixedWidth(kLabelWidth);
    label->setAlignment(Qt::AlignCenter);
    row->addWidget(label);
    row->addWidget(field, 1);
    return row;
}
} // namespace

GeneralSettingsView::GeneralSettingsView(const QString& keyringService, QWidget* parent)
    : QWidget(parent)
{
    setFixedWidth(kContentWidth);
    auto* layout = new QVBoxLayout(this);

    const QString accountText = localizedString(QStringLiteral("preference.e-mail"));
    account_ = new QLineEdit(settings::string(QStringLiteral("account")).value_or(QString()));
    account_->setObjectName(QStringLiteral("account"));
    account_->setPlaceholderText(accountText);
    connect(account_, &QLineEdit::textEdited, this, [](const QString& text) {
        settings::setString(QStringLiteral("account"), text);
    });
    layout->addLayout(labelledRow(accountText, account_));

    const QString passwordText = localizedString(QStringLiteral("preference.password"));
    password_ = new QLineEdit;
    password_->setObjectName(QStringLiteral("password"));
    password_->setPlaceholderText(passwordText);
    password_->setEchoMode(QLineEdit::Password);
    // Nothing to edit until the keyring has said what it holds.
    password_->setEnabled(false);
    layout->addLayout(labelledRow(passwordText, password_));

    note_ = new QLabel;
    note_->setObjectName(QStringLiteral("passwordNote"));
    note_->setWordWrap(true);
    note_->hide();
    layout->addWidget(note_);
    layout->addStretch(1);

    store_ = new PasswordStore(keyringService, this);
    connect(store_, &PasswordStore::loaded, this, [this] {
        password_->setText(store_->password());
        showStoreState();
    });
    connect(store_, &PasswordStore::stateChanged, this, [this] { showStoreState(); });
    connect(password_, &QLineEdit::textEdited, store_, &PasswordStore::store);
    store_->load();
}

void GeneralSettingsView::showStoreState()
{
    const bool available = store_->state() == PasswordStore::State::available;
    password_->setEnabled(available);
    if (store_->state() == PasswordStore::State::unavailable) {
        note_->setText(localizedString(QStringLiteral("preference.passwordUnavailable")));
        note_->show();
    } else {
        note_->hide();
    }
}

LanguageSettingsView::LanguageSettingsView(QWidget* parent)
    : QWidget(parent)
{
    setFixedWidth(kContentWidth);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(localizedString(QStringLiteral("preference.language"))));
    picker_ = new QComboBox;
    picker_->setObjectName(QStringLiteral("language"));
    // Each language by its own name, the same in either interface language.
    picker_->addItem(QStringLiteral("Русский"), QStringLiteral("ru"));
    picker_->addItem(QStringLiteral("Українська"), QStringLiteral("uk"));
    // The language in force; it is stored by the text lookup when missing, so the picker never
    // shows a language the application does not speak.
    picker_->setCurrentIndex(picker_->findData(interfaceLanguage()));
    connect(picker_, &QComboBox::activated, this, [this](int index) {
        settings::setString(QStringLiteral("language"), picker_->itemData(index).toString());
    });
    row->addWidget(picker_);
    row->addStretch(1);
    layout->addLayout(row);

    auto* comment = new QLabel(localizedString(QStringLiteral("preference.languageComment")));
    comment->setObjectName(QStringLiteral("languageComment"));
    comment->setWordWrap(true);
    comment->setFixedWidth(400);
    QFont footnote = comment->font();
    footnote.setPointSizeF(footnote.pointSizeF() * 0.85);
    comment->setFont(footnote);
    layout->addWidget(comment, 0, Qt::AlignHCenter);
    layout->addStretch(1);
}

PreferencePane makeGeneralPane()
{
    return {kGeneralPane, localizedString(QStringLiteral("preference.General")), imageIcon(QStringLiteral("pane.general")),
            QStringLiteral("preference.GeneralSettings"), new GeneralSettingsView};
}

PreferencePane makeLanguagePane()
{
    return {kLanguagePane, localizedString(QStringLiteral("preference.Language")), imageIcon(QStringLiteral("pane.language")),
            QStringLiteral("preference.LanguageSettings"), new LanguageSettingsView};
}

PreferencesWindow::PreferencesWindow(std::vector<PreferencePane> panes, QWidget* parent)
    : QMainWindow(parent)
    , panes_(std::move(panes))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("preferencesWindow"));
    stack_ = new QStackedWidget(this);
    setCentralWidget(stack_);
    auto* toolbar = new QToolBar(this);
    toolbar->setMovable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setObjectName(QStringLiteral("panes"));
    addToolBar(toolbar);
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (const PreferencePane& pane : panes_) {
        stack_->addWidget(pane.content);
        QAction* action = toolbar->addAction(pane.icon, pane.title);
        action->setObjectName(pane.identifier);
        action->setCheckable(true);
        group->addAction(action);
        if (QWidget* button = toolbar->widgetForAction(action))
            button->setAccessibleDescription(pane.iconDescription);
        const QString id = pane.identifier;
        connect(action, &QAction::triggered, this, [this, id] { showPane(id); });
    }
    // A single pane needs no toolbar.
    toolbar->setVisible(panes_.size() > 1);
    if (!panes_.empty())
        showPane(panes_.front().identifier);
}

QString PreferencesWindow::currentPane() const
{
    const int i = stack_->currentIndex();
    return i >= 0 && i < static_cast<int>(panes_.size()) ? panes_[i].identifier : QString();
}

void PreferencesWindow::showPane(const QString& identifier)
{
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        if (panes_[i].identifier != identifier)
            continue;
        stack_->setCurrentIndex(static_cast<int>(i));
        setWindowTitle(panes_[i].title);
        for (QAction* a : findChildren<QAction*>())
            if (a->objectName() == identifier)
                a->setChecked(true);
        adjustSize();
    }
}

} // namespace tavix
