#pragma once
// The behaviour of a control that the program draws itself, attached to a dialog's Custom
// control. Mouse positions are pixels in the control.
#include <cstdint>

#include "platform/ui/accessible_text.h"
#include "platform/ui/geometry.h"
#include "platform/ui/keys.h"

namespace platform {

class Dialog;
class DrawingContext;

class CustomControl {
 public:
  CustomControl() = default;
  CustomControl(const CustomControl&) = delete;
  CustomControl& operator=(const CustomControl&) = delete;
  virtual ~CustomControl();

  int id() const { return id_; }
  Dialog& dialog() const { return *dialog_; }
  Size size() const;
  bool hasFocus() const;
  void repaint();
  void takeFocus();
  // While captured, the control keeps receiving mouse moves and the release outside itself.
  void captureMouse();
  void releaseMouse();
  bool hasCapture() const;
  // Sends the dialog a command with this control's id.
  void notifyParent(int notifyCode);

  // Hooks.
  virtual void paint(DrawingContext& dc);
  virtual void leftDown(Point where);
  virtual void leftUp(Point where);
  virtual void mouseMove(Point where);
  virtual void doubleClick(Point where);
  // The default passes the right click on to Dialog::rightClick.
  virtual void rightDown(Point where, Point screen);
  virtual void focusIn();
  virtual void focusOut();
  // A key pressed while the control has the focus, before the dialog's keyboard handling; true
  // when the key was used.
  virtual bool key(KeyStroke stroke);
  // What a screen reader reads of the control; the default is a picture with nothing to read.
  virtual AccessibleText accessibleText() const;
  // False: neither a click nor Tab gives the control the focus (a decoration).
  virtual bool takesFocus() const { return true; }
  // True when paint() draws the same picture whether the control is enabled or not: a control or
  // window around it that is enabled or disabled then does not draw it again.
  virtual bool drawnAlikeDisabled() const { return false; }

 private:
  friend class Dialog;
  friend struct CustomControlAccess;
  Dialog* dialog_ = nullptr;
  int id_ = 0;
  bool captured_ = false;
};

}  // namespace platform
