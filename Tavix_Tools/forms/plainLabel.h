#pragma once
// The plain label of the form controls: their captions show the text as received, never as rich
// text.

#include <QLabel>

namespace tavix {

inline QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // every text is shown as received
    return label;
}

} // namespace tavix
