/*
 * Builds a window whose stacked pages and checkable toolbar actions are added in the order of the
 * panes vector, so a stack index is also an index into panes_. showPane switches the page, the
 * window title, the checked action and the window size together. changeEvent re-reads each title
 * by its titleKey when the language changes. Toolbar actions are found again by their object name,
 * which is the pane identifier.
 */
#include "app/preferencesWindow.h"

#include "app/generalSettingsView.h"
#include "app/languageSettingsView.h"
#include "forms/images.h"
#include "platform/localization.h"

#include <QActionGroup>
#include <QEvent>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolBar>

namespace tavix {

PreferencePane makeGeneralPane()
{
    return {kGeneralPane,
            localizedString("preference.General"),
            textKey("preference.General"),
            imageIcon(QStringLiteral("pane.general")),
            QStringLiteral("preference.GeneralSettings"),
            new GeneralSettingsView};
}

PreferencePane makeLanguagePane()
{
    return {kLanguagePane,
            localizedString("preference.Language"),
            textKey("preference.Language"),
            imageIcon(QStringLiteral("pane.language")),
            QStringLiteral("preference.LanguageSettings"),
            new LanguageSettingsView};
}

PreferencesWindow::PreferencesWindow(std::vector<PreferencePane> panes, QWidget* parent)
    : QMainWindow(parent, parent ? Qt::Dialog : Qt::Window)
    , panes_(std::move(panes))
{
    // The window deletes itself when closed, and the pages placed in its stack go with it.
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
        // The stack becomes the page's parent, so each pane's content must be a distinct widget
        // not shown elsewhere.
        stack_->addWidget(pane.content);
        QAction* action = toolbar->addAction(pane.icon, pane.title);
        action->setObjectName(pane.identifier);
        action->setCheckable(true);
        group->addAction(action);
        if (QWidget* button = toolbar->widgetForAction(action))
            button->setAccessibleDescription(pane.iconDescription);
        // The identifier is copied into the lambda, so the connection never refers to an element
        // of panes_.
        const QString id = pane.identifier;
        connect(action, &QAction::triggered, this, [this, id] { showPane(id); });
    }
    // A single pane needs no toolbar.
    toolbar->setVisible(panes_.size() > 1);
    // With no panes the stack has no page and currentPane() returns an empty string.
    if (!panes_.empty())
        showPane(panes_.front().identifier);
}

QString PreferencesWindow::currentPane() const
{
    // currentIndex() is -1 for an empty stack, which falls outside the range check and yields an
    // empty identifier.
    const int i = stack_->currentIndex();
    return i >= 0 && i < static_cast<int>(panes_.size()) ? panes_[i].identifier : QString();
}

void PreferencesWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        for (PreferencePane& pane : panes_) {
            // A pane made without a titleKey keeps the title it was built with.
            if (!pane.titleKey)
                continue;
            pane.title = localizedString(QString::fromUtf8(pane.titleKey));
            for (QAction* a : findChildren<QAction*>())
                if (a->objectName() == pane.identifier)
                    a->setText(pane.title);
        }
        // The window title is set again so that it follows the shown pane in the new language, as
        // showPane sets it.
        const QString shown = currentPane();
        for (const PreferencePane& pane : panes_)
            if (pane.identifier == shown)
                setWindowTitle(pane.title);
        // The pages word their texts anew as the change reaches them; the window then takes their size.
        QMetaObject::invokeMethod(this, &QWidget::adjustSize, Qt::QueuedConnection);
    }
    QMainWindow::changeEvent(event);
}

void PreferencesWindow::showPane(const QString& identifier)
{
    // An identifier that matches no pane leaves the page, title and checked action as they were.
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        if (panes_[i].identifier != identifier)
            continue;
        // Ignored vertical policy on every hidden page keeps it out of the stack's size hint;
        // without it the stack would stay as tall as its tallest page.
        stack_->setCurrentIndex(static_cast<int>(i));
        // The window takes the size of the pane shown, not of the largest.
        for (std::size_t j = 0; j < panes_.size(); ++j)
            panes_[j].content->setSizePolicy(QSizePolicy::Preferred,
                                             j == i ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        setWindowTitle(panes_[i].title);
        for (QAction* a : findChildren<QAction*>())
            if (a->objectName() == identifier)
                a->setChecked(true);
        // Resizes the window to the shown page's hint, so it shrinks when a shorter page replaces
        // a taller one.
        adjustSize();
    }
}

} // namespace tavix
