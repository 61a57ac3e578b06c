#pragma once
// Decorations that stay beside a window: a plain grey window that never takes the focus or the
// mouse, and a watch that reports when a window was shown or has moved and when the program was
// activated again or left.
#include <functional>
#include <memory>

#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

namespace platform {

class Window;

// A disabled, borderless top-level window filled with one colour, above the windows under it. The
// window manager neither decorates nor lists it.
class ShadowWindow {
 public:
  ShadowWindow(Rect screen, Color fill = kGrey);
  ShadowWindow(const ShadowWindow&) = delete;
  ShadowWindow& operator=(const ShadowWindow&) = delete;
  ~ShadowWindow();

  Rect screenRect() const;
  bool isVisible() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// Calls `moved` after `window` was shown or has moved on the screen, `activated` before the
// program's activation is handled and `deactivated` when another program was activated, for as
// long as the watch lives.
class MoveWatch {
 public:
  MoveWatch(Window& window, std::function<void()> moved, std::function<void()> activated,
            std::function<void()> deactivated);
  MoveWatch(const MoveWatch&) = delete;
  MoveWatch& operator=(const MoveWatch&) = delete;
  ~MoveWatch();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
