#pragma once
// Controls that change a value under the mouse wheel (pickers, sliders, spin boxes) take the
// wheel only while they have keyboard focus. Without focus the wheel goes on to what holds them,
// so a page scrolls on over a picker instead of changing a risk parameter behind the user's back.
// A click or Tab gives such a control focus; the wheel never does.

class QWidget;

namespace tavix {

// Applies the rule to `control` (idempotent). One filter object serves every control.
void takeWheelOnlyWithFocus(QWidget* control);

} // namespace tavix
