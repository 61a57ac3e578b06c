/*
 * Gives a program-drawn control its default behaviour. Size, focus, repainting and mouse capture
 * go to the control's widget, which is looked up through the dialog at the time of the call and
 * may be absent. Dialog::attach sets the dialog pointer and the id, so methods that use the dialog
 * must wait until then.
 */
#include "platform/ui/custom_control.h"

#include <QWidget>

#include "platform/ui/dialog.h"
#include "platform/ui/qt/dialog_controls.h"

namespace platform {

namespace {

QWidget* WidgetOf(const CustomControl& c) {
  return c.dialog().controls().widgetOf(c.id());
}

}  // namespace

CustomControl::~CustomControl() = default;

Size CustomControl::size() const {
  QWidget* w = WidgetOf(*this);
  return w != nullptr ? Size{w->width(), w->height()} : Size{};
}

bool CustomControl::hasFocus() const {
  QWidget* w = WidgetOf(*this);
  // Asks the window for its focus widget, so the answer can be true while the window itself is
  // inactive.
  return w != nullptr && w->window()->focusWidget() == w;
}

void CustomControl::repaint() {
  if (QWidget* w = WidgetOf(*this)) w->update();
}

void CustomControl::takeFocus() {
  if (QWidget* w = WidgetOf(*this)) w->setFocus(Qt::MouseFocusReason);
}

void CustomControl::captureMouse() {
  captured_ = true;
  // The flag is set even when there is no visible widget to grab the mouse for, so hasCapture()
  // reports the request, not the grab.
  if (QWidget* w = WidgetOf(*this); w != nullptr && w->isVisible()) w->grabMouse();
}

void CustomControl::releaseMouse() {
  if (!captured_) return;
  captured_ = false;
  if (QWidget* w = WidgetOf(*this); w != nullptr && QWidget::mouseGrabber() == w) w->releaseMouse();
}

bool CustomControl::hasCapture() const {
  return captured_;
}

void CustomControl::notifyParent(int notifyCode) {
  dialog().controls().notify(id_, notifyCode);
}

void CustomControl::paint(DrawingContext&) {}
void CustomControl::leftDown(Point) {}
void CustomControl::leftUp(Point) {}
void CustomControl::mouseMove(Point) {}
void CustomControl::doubleClick(Point) {}
void CustomControl::rightDown(Point, Point screen) {
  dialog().rightClick(id_, screen);
}
void CustomControl::focusIn() {}
void CustomControl::focusOut() {}
bool CustomControl::key(KeyStroke) {
  return false;
}
AccessibleText CustomControl::accessibleText() const {
  return {};
}

}  // namespace platform
