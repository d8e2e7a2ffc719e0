#include "app/preferencePage.h"

#include <QEvent>

namespace tavix {

namespace {
constexpr int kContentWidth = 450;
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

void PreferencePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

QSize PreferencePage::minimumSizeHint() const
{
    return sizeHint();
}

} // namespace tavix
