// Windows that fit the screen and come back as the user left them: the first show fits the
// window into the free area of its screen (title bar on screen, no edge beyond it) and then
// restores the size, place and maximised state of the last run; hiding the window remembers
// them in the settings file ("Ikkunat/<name>").
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace tk {

// Room the window system's frame takes around a window before the window has one to measure:
// a title bar above, thin edges elsewhere.
inline constexpr QMargins kFrameAllowance{8, 32, 8, 8};
// The allowance on this platform: none where windows have no frame (the offscreen platform).
QMargins frameAllowance();

// The geometry (of the client area) nearest to `wanted` whose frame lies inside `available`.
// A window whose smallest size is larger than the free area keeps that size with its title bar
// at the area's top left corner, so it can still be moved.
QRect fittedGeometry(const QRect& wanted, const QSize& minimum, const QRect& available,
                     const QMargins& frame);

// Fits the window at its first show, restores what was remembered under `name`, and remembers
// it again each time the window is hidden.
void keepWindowPlace(QWidget* window, const char* name);

} // namespace tk
