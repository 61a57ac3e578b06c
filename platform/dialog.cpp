/*
 * Runs a dialog template as a modal, modeless or child window. The three ways of opening share a
 * path: build the controls, mark them live, call setUp(), then set the focus and show. A click on
 * OK or Cancel reaches command(), which calls end(); what end() does depends on the mode. Under
 * test, a scripted handler takes the place of the modal event loop.
 */
#include "platform/dialog.h"

#include <QApplication>

#include "platform/custom_control.h"
#include "platform/qt/dialog_controls.h"
#include "platform/qt/script_state.h"
#include "platform/qt/window_impl.h"

namespace platform {

using Mode = Dialog::Controls::Mode;

namespace {

void Activate(QWidget* w) {
  w->show();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  QApplication::setActiveWindow(w);
#pragma GCC diagnostic pop
}

// The first control that Tab would reach.
void FocusFirst(Dialog::Controls& c) {
  // A focus that set-up has already given to a control is kept; the search runs when nothing, or
  // just the dialog itself, has it.
  if (c.widget->focusWidget() != nullptr && c.widget->focusWidget() != c.widget) return;
  for (const auto& control : c.list) {
    if (control.widget->focusPolicy() & Qt::TabFocus && control.widget->isEnabled() &&
        !control.widget->isHidden()) {
      control.widget->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

}  // namespace

Dialog::Dialog(DialogTemplate dialogTemplate)
    : template_(std::move(dialogTemplate)), controls_(std::make_unique<Controls>(*this)) {}

// The controls are cleared before the window they sit in is released.
Dialog::~Dialog() {
  controls_->clear();
  impl().release();
}

Size Dialog::pixelSize() const {
  const Rect r = toPixels(0, 0, template_.cx, template_.cy);
  return {r.width(), r.height()};
}

Rect Dialog::toPixels(int x, int y, int cx, int cy) const {
  controls_->measure();
  const int w = controls_->baseWidth;
  const int h = controls_->baseHeight;
  // Horizontal units are quarters of the base width and vertical ones eighths of the base height;
  // the added 2 and 4 round to the nearest pixel. With a base width of 6, 5 units give (30 + 2) /
  // 4 = 8.
  const auto across = [w](int units) { return (units * w + 2) / 4; };
  const auto down = [h](int units) { return (units * h + 4) / 8; };
  // The far edges are converted from x + cx and y + cy, not from a rounded size, so that controls
  // which touch in units also touch in pixels.
  return {across(x), down(y), across(x + cx), down(y + cy)};
}

int Dialog::runModal(Window* owner) {
  Controls& c = *controls_;
  if (c.widget) return kCancel;  // already on the screen
  c.build(TopLevelOf(owner), Mode::Modal);
  c.live = true;
  // setUp() may already call end(). The branches below therefore look at c.ended before they show
  // anything.
  setUp();
  int result = kCancel;
  if (testing::UnderTest()) {
    auto* state = testing::Script::active();
    const std::string name = template_.name;
    if (state != nullptr) state->dialogsRun.push_back(name);
    std::function<void(Dialog&)> handler;
    if (state != nullptr && state->dialogs.contains(name)) handler = state->dialogs[name];
    if (!handler) {
      // A dialog without a handler fails the test and returns kCancel, so a test cannot hang in an
      // event loop.
      testing::Fail("unscripted modal dialog \"" + name + "\" (caption \"" + template_.caption +
                    "\")");
    } else if (c.ended) {
      result = c.result;
    } else {
      FocusFirst(c);
      Activate(c.widget);
      handler(*this);
      if (!c.ended) testing::Fail("the script did not end the dialog \"" + name + "\"");
      result = c.ended ? c.result : kCancel;
    }
  } else if (c.ended) {
    result = c.result;
  } else {
    FocusFirst(c);
    // Tells end() that there is a loop to leave through done().
    c.inLoop = true;
    c.widget->exec();
    c.inLoop = false;
    // A loop that was left without end(), such as by closing the window, counts as Cancel.
    result = c.ended ? c.result : kCancel;
  }
  destroy();
  return result;
}

bool Dialog::createModeless(Window* owner) {
  Controls& c = *controls_;
  if (c.widget) return false;
  c.build(TopLevelOf(owner), Mode::Modeless);
  c.live = true;
  setUp();
  if (!c.widget) return false;  // ended during set-up
  FocusFirst(c);
  Activate(c.widget);
  return true;
}

bool Dialog::createChild(Window& parent) {
  Controls& c = *controls_;
  if (c.widget || parent.impl().widgetOrNull() == nullptr) return false;
  c.build(parent.impl().widgetOrNull(), Mode::Child);
  c.widget->move(0, 0);
  c.live = true;
  setUp();
  FocusFirst(c);
  c.widget->show();
  return true;
}

void Dialog::end(int result) {
  Controls& c = *controls_;
  if (!c.widget) return;
  switch (c.mode) {
    case Mode::Modal:
      // The result is just recorded here; runModal() reads it and destroys the widget afterwards,
      // so the caller's controls still exist when end() returns.
      c.result = result;
      c.ended = true;
      c.live = false;
      if (c.inLoop) c.widget->done(result);
      break;
    case Mode::Modeless:
      // A button's click may still be running: the widget goes when the loop is back.
      controls_->clear();
      impl().release(true);
      break;
    // A child dialog has no loop or result of its own, so end() leaves it standing.
    case Mode::Child:
    case Mode::None:
      break;
  }
}

void Dialog::destroy() {
  controls_->clear();
  impl().release();
}

void Dialog::setUp() {}

void Dialog::command(int id, int notifyCode) {
  if ((id == kOk || id == kCancel) && notifyCode == notify::Clicked) end(id);
}

void Dialog::rightClick(int, Point) {}

void Dialog::drawItem(int, int, DrawingContext&, Rect, bool) {}

// The dialog takes ownership, and a control attached earlier under the same id is destroyed. The
// back pointer and id are set before it is stored, and the repaint is skipped while the id has no
// widget.
void Dialog::attach(int id, std::unique_ptr<CustomControl> control) {
  control->dialog_ = this;
  control->id_ = id;
  controls_->custom[id] = std::move(control);
  if (QWidget* w = controls_->widgetOf(id)) w->update();
}

CustomControl* Dialog::customControl(int id) const {
  auto it = controls_->custom.find(id);
  return it != controls_->custom.end() ? it->second.get() : nullptr;
}

}  // namespace platform
