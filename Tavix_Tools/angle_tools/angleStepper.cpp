/*
 * Lays out, in one row, a caption, a framed value label and two auto-repeating arrow buttons. A
 * click on an arrow goes through step(), which asks the range for the next value. Only when that
 * value differs does step() show it and emit valueStepped().
 */
#include "angle_tools/angleStepper.h"

#include "angle_tools/angleTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavix {

AngleStepper::AngleStepper(const QString& caption, const StepperRange& range, QWidget* parent)
    : QWidget(parent)
    , range_(range)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(caption, this));
    value_ = new QLabel(this);
    value_->setFixedWidth(100);
    value_->setStyleSheet(QStringLiteral("border: 1px solid palette(window-text); padding: 1px 3px;"));
    row->addWidget(value_);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setFixedSize(18, 11);
        // While an arrow is held down, it keeps clicking, and each click is one step.
        b->setAutoRepeat(true);
        arrows->addWidget(b);
    }
    row->addLayout(arrows);
    connect(up_, &QToolButton::clicked, this, [this] { step(true); });
    connect(down_, &QToolButton::clicked, this, [this] { step(false); });
}

void AngleStepper::setValue(double value)
{
    // Shows a value without emitting valueStepped(), so the page can set it from the model; until
    // the first call, current_ is 0.
    current_ = value;
    value_->setText(stepperText(value));
}

void AngleStepper::step(bool up)
{
    const double next = range_.stepped(current_, up);
    // An arrow at the end of the range leaves the value as it is and asks for nothing.
    if (next == current_)
        return;
    setValue(next);
    emit valueStepped(next);
}

} // namespace tavix
