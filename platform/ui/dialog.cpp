/*
 * Runs dialogs modally, in place of another, modelessly or as a child. The starting method builds
 * the controls if needed, marks the dialog live, calls setUp() and places the focus; end() then
 * acts by the current mode. In the two modal modes end() stores the result in Controls and stops
 * the loop if it is running, and the run method returns the stored number. Under test a scripted
 * handler takes the place of the loop.
 */
#include "platform/ui/dialog.h"

#include <QApplication>
#include <QEventLoop>

#include "platform/ui/custom_control.h"
#include "platform/ui/qt/dialog_controls.h"
#include "platform/ui/qt/script_state.h"
#include "platform/ui/qt/window_impl.h"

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
  // A focus that setUp() has already given to a control is kept; the dialog widget itself holding
  // it does not count.
  if (c.widget->focusWidget() != nullptr && c.widget->focusWidget() != c.widget) return;
  for (const auto& control : c.list) {
    if (control.widget->focusPolicy() & Qt::TabFocus && control.widget->isEnabled() &&
        !control.widget->isHidden()) {
      control.widget->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

// Under a test script the script's handler works the set-up dialog and ends it.
int RunScripted(Dialog& dialog, Dialog::Controls& c) {
  auto* state = testing::Script::active();
  const DialogTemplate& t = dialog.dialogTemplate();
  if (state != nullptr) state->dialogsRun.push_back(t.name);
  std::function<void(Dialog&)> handler;
  if (state != nullptr && state->dialogs.contains(t.name)) handler = state->dialogs[t.name];
  if (!handler) {
    testing::Fail("unscripted modal dialog \"" + t.name + "\" (caption \"" + t.caption + "\")");
    return kCancel;
  }
  // setUp() may have ended the dialog already; the handler is then not called, just as the loop is
  // not entered outside tests.
  if (c.ended) return c.result;
  FocusFirst(c);
  Activate(c.widget->window());
  handler(dialog);
  if (!c.ended) testing::Fail("the script did not end the dialog \"" + t.name + "\"");
  return c.ended ? c.result : kCancel;
}

// Runs the set-up dialog until it ends: the script works it under test, `loop` otherwise.
int RunSetUp(Dialog& dialog, Dialog::Controls& c, const std::function<void()>& loop) {
  if (testing::UnderTest()) return RunScripted(dialog, c);
  if (c.ended) return c.result;
  FocusFirst(c);
  loop();
  return c.ended ? c.result : kCancel;
}

}  // namespace

Dialog::Dialog(DialogTemplate dialogTemplate)
    : template_(std::move(dialogTemplate)), controls_(std::make_unique<Controls>(*this)) {}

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
  // Adding half the divisor rounds to the nearest pixel: with a base width of 7, 3 units give (21
  // + 2) / 4 = 5.
  const auto across = [w](int units) { return (units * w + 2) / 4; };
  const auto down = [h](int units) { return (units * h + 4) / 8; };
  // The far edges are converted from x + cx and y + cy, so rectangles that touch in units also
  // touch in pixels. With a base width of 6, x 1 and cx 1 give the edges 2 and 3, a width of 1,
  // where converting cx alone would give 2.
  return {across(x), down(y), across(x + cx), down(y + cy)};
}

int Dialog::runModal(Window* owner) {
  Controls& c = *controls_;
  if (c.widget) return kCancel;  // already on the screen
  c.build(TopLevelOf(owner), Mode::Modal);
  c.live = true;
  setUp();
  const int result = RunSetUp(*this, c, [&c] {
    // Tells end() that there is an exec() to leave; without it end() merely stores the result.
    c.inLoop = true;
    c.widget->exec();
    c.inLoop = false;
  });
  destroy();
  return result;
}

int Dialog::runModalInPlaceOf(Dialog& host) {
  Controls& c = *controls_;
  QWidget* hostWidget = host.impl().widgetOrNull();
  // The dialog is built as a sibling of its host, so the host needs a parent widget; a run that is
  // still live is not entered again.
  if (c.live || hostWidget == nullptr || hostWidget->parentWidget() == nullptr) return kCancel;
  if (!c.widget) c.build(hostWidget->parentWidget(), Mode::InPlace);
  c.mode = Mode::InPlace;
  // The controls outlive a run, so the last run's `ended` must be cleared, or RunSetUp would
  // return at once with the old state.
  c.ended = false;
  c.result = kCancel;
  c.widget->move(hostWidget->pos());
  c.widget->raise();
  c.widget->show();
  c.live = true;
  // The window is active before the set-up places the focus.
  if (!c.widget->isActiveWindow()) Activate(c.widget->window());
  setUp();
  const int result = RunSetUp(*this, c, [&c] {
    QEventLoop loop;
    c.loop = &loop;
    loop.exec();
    // The loop is local to this function, so the pointer is dropped before end() could call quit()
    // on a dead object.
    c.loop = nullptr;
  });
  c.live = false;
  if (c.widget) c.widget->hide();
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
      c.result = result;
      c.ended = true;
      c.live = false;
      if (c.inLoop) c.widget->done(result);
      break;
    case Mode::InPlace:
      c.result = result;
      c.ended = true;
      c.live = false;
      if (c.loop) c.loop->quit();
      break;
    case Mode::Modeless:
      // A button's click may still be running: the widget goes when the loop is back.
      controls_->clear();
      impl().release(true);
      break;
    // A child dialog stays where it is, so the default command() has no effect on it for OK and
    // Cancel.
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
  // The ids of the two buttons are also the result codes, so the id is passed on as the result.
  if ((id == kOk || id == kCancel) && notifyCode == notify::Clicked) end(id);
}

void Dialog::rightClick(int, Point) {}

bool Dialog::key(KeyStroke) {
  return false;
}

void Dialog::drawItem(int, int, DrawingContext&, Rect, bool) {}

void Dialog::attach(int id, std::unique_ptr<CustomControl> control) {
  control->dialog_ = this;
  control->id_ = id;
  // Asked before the move below, which leaves `control` null.
  const bool focus = control->takesFocus();
  // A behaviour attached earlier under the same id is destroyed here.
  controls_->custom[id] = std::move(control);
  if (QWidget* w = controls_->widgetOf(id)) {
    if (!focus) w->setFocusPolicy(Qt::NoFocus);
    w->update();
  }
}

CustomControl* Dialog::customControl(int id) const {
  auto it = controls_->custom.find(id);
  return it != controls_->custom.end() ? it->second.get() : nullptr;
}

}  // namespace platform
