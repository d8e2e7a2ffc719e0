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
    int oneLine = fontMetrics().horizontalAdvance(text()) + 2 * margin() + m.left() + m.right() + 1;
    // The label breaks its lines by measures of its own, which may want a pixel or two more than
    // the text's advance: widen until the text stands on one line.
    const int lineHeight = QLabel::heightForWidth(1 << 16);
    for (int extra = 0; extra < 8 && QLabel::heightForWidth(oneLine) > lineHeight; ++extra)
        ++oneLine;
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

void keepHeightForWidth(QWidget* widget, int width)
{
    const int needed = widget->heightForWidth(width >= 0 ? width : widget->width());
    if (needed >= 0 && needed != widget->minimumHeight()) {
        widget->setMinimumHeight(needed);
        widget->updateGeometry();
    }
}

} // namespace tavix
