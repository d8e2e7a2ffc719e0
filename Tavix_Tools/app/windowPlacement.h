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

// Gives `window`, a top-level window about to be shown, the size `wanted` less what the work area
// of its screen cannot hold; each time it is shown, once the window manager has framed and placed
// it, a frame that sticks out of the work area (a smaller screen, a place kept from a larger one)
// is brought back inside.
void keepOnScreen(QWidget* window, QSize wanted);

} // namespace tavix
