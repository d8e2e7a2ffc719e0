#pragma once
// A label that shows its text as received, never as rich text: the captions of the form controls
// and the texts of the case analysis.

#include <QLabel>

namespace tavix {

inline QLabel* plainLabel(const QString& text, QWidget* parent = nullptr)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // every text is shown as received
    return label;
}

} // namespace tavix
