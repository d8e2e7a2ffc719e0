#pragma once
// A stepper of the protection-angle pages' object panel: its caption, its value and the two arrows
// that step it within its range.

#include "angle_tools/stepperRange.h"

#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

namespace tavix {

// Caption, the value ("%g") in a framed box 100 wide, and the up and down arrows.
class AngleStepper : public QWidget {
    Q_OBJECT
public:
    AngleStepper(const QString& caption, const StepperRange& range, QWidget* parent = nullptr);

    const StepperRange& range() const { return range_; }
    void setValue(double value);
    QLabel* valueLabel() const { return value_; }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    // An arrow was clicked and the value changed: the new value, kept within the range.
    void valueStepped(double value);

private:
    void step(bool up);
    StepperRange range_;
    double current_ = 0;
    QLabel* value_;
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace tavix
