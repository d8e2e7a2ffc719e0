/*
 * Builds the preferences window: a toolbar of exclusive, checkable actions over a stack of pane
 * pages, where triggering an action shows its pane and resizes the window to it. The General pane
 * saves the account to settings on every user edit and hands each password edit to a
 * PasswordStore, whose state decides whether the field can be edited and what note is shown. The
 * Language pane stores the chosen code under "language" and switches the Qt translations at once.
 * Every page shares one fixed width and reports the height its content needs at that width.
 */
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
#include <QShortcut>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavix {

namespace {
// The width every page is fixed to; sizeHint asks the layout for its height at exactly this width.
constexpr int kContentWidth = 450;
constexpr int kLabelWidth = 100;
constexpr int kCommentInset = 16;

// A row with a fixed-width, centred label and the field taking the rest of the width (stretch 1),
// so fields line up across rows.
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

PreferencePage::PreferencePage(QWidget* parent)
    : QWidget(parent)
{
    setFixedWidth(kContentWidth);
}

QSize PreferencePage::sizeHint() const
{
    // The layout's own hint takes a width of its choosing for the wrapped texts and so a height
    // that fits that width, not the page's.
    const QSize hint = QWidget::sizeHint();
    return {kContentWidth, hasHeightForWidth() ? heightForWidth(kContentWidth) : hint.height()};
}

QSize PreferencePage::minimumSizeHint() const
{
    return sizeHint();
}

GeneralSettingsView::GeneralSettingsView(const QString& keyringService, QWidget* parent)
    : PreferencePage(parent)
{
    auto* layout = new QVBoxLayout(this);

    const QString accountText = localizedString(QStringLiteral("preference.e-mail"));
    // Starts from the stored account, or empty when none is stored; textEdited fires only on the
    // user's edits, so filling the field here writes nothing back.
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
    layout->addWidget(note_);
    layout->addStretch(1);

    store_ = new PasswordStore(keyringService, this);
    // The store may emit loaded twice (once at its answer limit, once more if the keyring answers
    // late); the field takes the password each time.
    connect(store_, &PasswordStore::loaded, this, [this] {
        password_->setText(store_->password());
        showStoreState();
    });
    connect(store_, &PasswordStore::stateChanged, this, [this] { showStoreState(); });
    // Each edit goes straight to the store, which writes one value at a time and keeps only the
    // latest value asked for while a write runs.
    connect(password_, &QLineEdit::textEdited, store_, &PasswordStore::store);
    store_->load();
    // Right after load the state is still unknown, so the field starts disabled with the "asking"
    // note shown.
    showStoreState();
}

void GeneralSettingsView::showStoreState()
{
    const PasswordStore::State state = store_->state();
    // The field can be edited only once the keyring is available; in every other state the note
    // stays visible.
    password_->setEnabled(state == PasswordStore::State::available);
    // A keyring that has to be started can take long to answer: the disabled field says why.
    if (state == PasswordStore::State::unknown)
        note_->setText(localizedString(QStringLiteral("preference.passwordAsking")));
    else if (state == PasswordStore::State::unavailable)
        note_->setText(localizedString(QStringLiteral("preference.passwordUnavailable")));
    note_->setVisible(state != PasswordStore::State::available);
}

LanguageSettingsView::LanguageSettingsView(QWidget* parent)
    : PreferencePage(parent)
{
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
    // activated fires only on the user's choice, not on setCurrentIndex above, so opening the pane
    // stores nothing.
    connect(picker_, &QComboBox::activated, this, [this](int index) {
        const QString language = picker_->itemData(index).toString();
        settings::setString(QStringLiteral("language"), language);
        useQtTranslations(language);
    });
    row->addWidget(picker_);
    row->addStretch(1);
    layout->addLayout(row);

    comment_ = new QLabel(localizedString(QStringLiteral("preference.languageComment")));
    comment_->setObjectName(QStringLiteral("languageComment"));
    comment_->setWordWrap(true);
    comment_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Narrower than the page, centred; the margins leave the label its height for its width.
    comment_->setContentsMargins(kCommentInset, 0, kCommentInset, 0);
    QFont footnote = comment_->font();
    // The footnote font is 85% of the label's size, e.g. 10 pt becomes 8.5 pt.
    footnote.setPointSizeF(footnote.pointSizeF() * 0.85);
    comment_->setFont(footnote);
    layout->addWidget(comment_);
    layout->addStretch(1);
}

PreferencePane makeGeneralPane()
{
    // The page is made without a parent; the window's stack becomes its parent when the pane is
    // added.
    return {kGeneralPane, localizedString(QStringLiteral("preference.General")), imageIcon(QStringLiteral("pane.general")),
            QStringLiteral("preference.GeneralSettings"), new GeneralSettingsView};
}

PreferencePane makeLanguagePane()
{
    return {kLanguagePane, localizedString(QStringLiteral("preference.Language")), imageIcon(QStringLiteral("pane.language")),
            QStringLiteral("preference.LanguageSettings"), new LanguageSettingsView};
}

PreferencesWindow::PreferencesWindow(std::vector<PreferencePane> panes, QWidget* parent)
    : QMainWindow(parent, parent ? Qt::Dialog : Qt::Window)
    , panes_(std::move(panes))
{
    // Closing the window, including by Escape through the shortcut below, deletes it and its
    // pages.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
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
        // The accessible description goes on the tool button that shows the action, when the
        // toolbar has made one.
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
    // Gives an empty string when the stack is empty and its index is -1.
    return i >= 0 && i < static_cast<int>(panes_.size()) ? panes_[i].identifier : QString();
}

void PreferencesWindow::showPane(const QString& identifier)
{
    // The loop does not stop at a match: with repeated identifiers the last matching pane ends up
    // shown; an unknown identifier changes nothing.
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        if (panes_[i].identifier != identifier)
            continue;
        stack_->setCurrentIndex(static_cast<int>(i));
        // The window takes the size of the pane shown, not of the largest.
        for (std::size_t j = 0; j < panes_.size(); ++j)
            panes_[j].content->setSizePolicy(QSizePolicy::Preferred, j == i ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        setWindowTitle(panes_[i].title);
        // Checking the action here keeps the toolbar in step when a pane is shown from code; the
        // exclusive group unchecks the others.
        for (QAction* a : findChildren<QAction*>())
            if (a->objectName() == identifier)
                a->setChecked(true);
        adjustSize();
    }
}

} // namespace tavix
