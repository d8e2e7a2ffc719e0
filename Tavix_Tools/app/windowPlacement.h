#pragma once
// Where a window goes on its screen: inside the screen's work area (the screen less its panels),
// with the frame that the window manager adds (title bar, borders) counted in, so that no part of
// a page opens under the edge of the screen.

#include <QRect>
#include <QSize>

class QWidget;

namespace tavix {

// `frame` (a window with the frame around it) brought inside `available`: no larger than it, and
// moved in by the least distance where it sticks out. A frame that lies inside stays as it is.
QRect frameWithin(const QRect& frame, const QRect& available);

// The step by which a window opened after another lies right of and below it: the earlier
// window's title bar and left edge stay in sight.
inline constexpr int cascadeStep = 30;

// Where a window of frame size `frame` opened after the window framed by `previous` goes: a
// cascade step right of and below it, inside `available`. Where the step would take it out, it is
// made smaller, down to `smallest` (its least frame); where even that does not fit, the cascade
// starts again at the work area's top-left corner. Either way the new window never lies exactly
// over the earlier one, unless the work area leaves no other place.
QRect cascadedFrame(const QRect& previous, QSize frame, QSize smallest, const QRect& available);

// Gives `window`, a top-level window about to be shown, the size `wanted` less what the work area
// of its screen cannot hold, and places it a cascade step from `previous` (a window shown already)
// where there is one; each time it is shown, once the window manager has framed and placed it, a
// frame that sticks out of the work area (a smaller screen, a place kept from a larger one) is
// brought back inside.
void keepOnScreen(QWidget* window, QSize wanted, const QWidget* previous = nullptr);

} // namespace tavix
