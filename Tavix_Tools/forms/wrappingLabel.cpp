#include "forms/wrappingLabel.h"

#include <QResizeEvent>
#include <algorithm>

namespace tavix {

WrappingLabel::WrappingLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize WrappingLabel::sizeHint() const
{
    const QMargins m = contentsMargins();
    const int oneLine = fontMetrics().horizontalAdvance(text()) + 2 * margin() + m.left() + m.right() + 1;
    return {oneLine, heightForWidth(oneLine)};
}

QSize WrappingLabel::minimumSizeHint() const
{
    const int narrow = std::min(sizeHint().width(), 6 * fontMetrics().averageCharWidth());
    return {narrow, heightForWidth(std::max(width(), narrow))};
}

void WrappingLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    keepHeightForWidth(this);
}

void keepHeightForWidth(QWidget* widget)
{
    const int needed = widget->heightForWidth(widget->width());
    if (needed >= 0 && needed != widget->minimumHeight()) {
        widget->setMinimumHeight(needed);
        widget->updateGeometry();
    }
}

} // namespace tavix
