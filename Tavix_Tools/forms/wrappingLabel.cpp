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
    // Layouts that lay out by size hints alone still give every line its room.
    const int needed = heightForWidth(event->size().width());
    if (needed != minimumHeight()) {
        setMinimumHeight(needed);
        updateGeometry();
    }
}

} // namespace tavix
