#pragma once
// The sunken line that parts the groups of a page.

#include <QFrame>

namespace tavix {

// shape: QFrame::HLine or QFrame::VLine.
inline QFrame* sunkenLine(QFrame::Shape shape = QFrame::HLine, QWidget* parent = nullptr)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace tavix
