#pragma once
// A top-level window placed by its frame: its outer rectangle, title bar and borders included,
// at a point of the screen and of a size. The window manager draws the frame, and its width is
// known only once the window is on the screen; until the window first paints, the placement is
// kept and applied again with the frame as it then is.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <optional>

namespace platform::qt {

// Places the frame of `window` at `topLeft` with outer size `outer`.
void PlaceFrame(QWidget& window, QPoint topLeft, QSize outer);
// Moves the frame of `window` to `topLeft`, keeping its outer size.
void MoveFrame(QWidget& window, QPoint topLeft);
// The outer rectangle of `window`: the one it is to have while its placement waits for its frame.
QRect FrameRect(const QWidget& window);
// The smallest outer size the user may give `window`.
void SetMinimumFrameSize(QWidget& window, QSize outer);

}  // namespace platform::qt
