#pragma once
// A sizeable popup window that the program paints itself, with push buttons that it places in
// pixels of the client area. Closing it (its Close command or the system menu) is a request that
// reaches the closed() hook from the message loop, once the on-screen window is gone; the hook may
// release the object.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/accessible_text.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"
#include "platform/ui/window.h"

namespace platform {

class DrawingContext;

class PopupWindow : public Window {
 public:
  PopupWindow();
  ~PopupWindow() override;

  // Creates the window beside `owner` (or none) with a caption, title bar, system menu and thick
  // frame, its frame at `screen` with outer size `size`, filled with `background`, and shows it
  // in front as the active window.
  bool create(Window* owner, const std::string& caption, Point screen, Size size, Color background);
  // Sizes are outer sizes, the frame included; the client area is what lies inside the frame.
  void setMinimumSize(Size size);
  Size clientSize() const;
  void resize(Size size);

  // Push buttons by id; `place` is in pixels of the client area.
  void addButton(int id, const std::string& text, Rect place);
  void placeButton(int id, Rect place);
  void setButtonText(int id, const std::string& text);
  std::string buttonText(int id) const;
  void showButton(int id, bool on);
  bool isButtonVisible(int id) const;
  Rect buttonRect(int id) const;
  void focusButton(int id);
  int focusedButton() const;  // -1 when the focus is elsewhere
  void click(int id);         // as the user presses and releases it

  // Asks the window to close: the request is posted, as the system menu's Close is.
  void requestClose();
  // The whole client area as it paints itself now.
  Bitmap snapshot();

  // Hooks.
  virtual void paint(DrawingContext& dc);
  virtual void sized(Size client);
  // The window was activated, or clicked where it has no button.
  virtual void mouseActivated();
  // The on-screen window is gone after a close request.
  virtual void closed();
  // What the window paints, part by part, as a screen reader reads it.
  virtual std::vector<AccessibleText> accessibleParts() const;
  std::intptr_t message(int number, std::intptr_t wParam, std::intptr_t lParam) override;

  struct Popup;

 private:
  std::unique_ptr<Popup> popup_;
};

}  // namespace platform
