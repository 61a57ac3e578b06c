// Mouse input, pictures of controls and the windows the desktop sees, for tests.
#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/testing/testing.h"
#include "platform/ui/dialog.h"
#include "platform/ui/qt/bitmap_impl.h"
#include "platform/ui/qt/dialog_controls.h"
#include "platform/ui/qt/text.h"
#include "platform/ui/qt/window_impl.h"

namespace platform::testing {

// The event goes straight to the widget, with no search for what lies under the point, and is
// handled before this returns. An id without a widget is ignored.
void SendMouse(Dialog& dialog, int id, Mouse action, Point where) {
  QWidget* w = dialog.controls().widgetOf(id);
  if (w == nullptr) return;
  const QPoint local(where.x, where.y);
  const bool right = action == Mouse::RightDown;
  const auto type = action == Mouse::LeftUp        ? QEvent::MouseButtonRelease
                    : action == Mouse::Move        ? QEvent::MouseMove
                    : action == Mouse::DoubleClick ? QEvent::MouseButtonDblClick
                                                   : QEvent::MouseButtonPress;
  // A move is caused by no button, yet `held` below reports the left one, so every move counts as
  // part of a drag. LeftDown, Move, LeftUp give held buttons left, left, none, because a release
  // reports the state after it.
  const Qt::MouseButton button = action == Mouse::Move ? Qt::NoButton
                                 : right               ? Qt::RightButton
                                                       : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                : action == Mouse::Move            ? Qt::LeftButton
                                                                   : button;
  QMouseEvent event(type, local, w->mapToGlobal(local), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

Bitmap Snapshot(Dialog& dialog, int id) {
  Bitmap picture;
  // The grab makes the widget paint itself afresh, so it works for one that is covered on the
  // screen. Without a widget the picture stays as constructed.
  QWidget* w = id == kNoControl ? dialog.controls().widget.data() : dialog.controls().widgetOf(id);
  if (w != nullptr)
    picture.impl().image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  return picture;
}

// Installed on the application, it sees each event before its receiver does. It must return false,
// or the windows would never get their paints.
class PaintWatch::Filter : public QObject {
 public:
  Filter() { qApp->installEventFilter(this); }
  ~Filter() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      const QWidget* w = static_cast<const QWidget*>(watched);
      if (w->isWindow()) painted.push_back(qt::FromQt(w->windowTitle()));
    }
    return false;
  }
  std::vector<std::string> painted;  // the captions, in the order of their paints
};

PaintWatch::PaintWatch() : filter_(std::make_unique<Filter>()) {}

PaintWatch::~PaintWatch() = default;

// Paints noted before the call count too, so a window already painted is found without running a
// pass.
bool PaintWatch::waitForPaint(const std::string& caption, int passes) {
  auto seen = [&] {
    return std::find(filter_->painted.begin(), filter_->painted.end(), caption) !=
           filter_->painted.end();
  };
  // A window's children paint in the same pass as the window itself, after it.
  for (int pass = 0; pass < passes && !seen(); ++pass) QApplication::processEvents();
  const bool painted = seen();
  // Cleared whether or not the caption was found, so the next call cannot succeed on an old paint.
  filter_->painted.clear();
  return painted;
}

Bitmap OnScreen(Dialog& dialog) {
  Bitmap picture;
  QWidget* w = dialog.controls().widget.data();
  QWidget* top = w != nullptr ? w->window() : nullptr;
  if (top == nullptr || top->screen() == nullptr) return picture;
  // The grab counts from the top-level window's corner, and the dialog may lie inside that window.
  const QPoint at = w->mapTo(top, QPoint(0, 0));
  const QPixmap shown =
      top->screen()->grabWindow(top->winId(), at.x(), at.y(), w->width(), w->height());
  picture.impl().image = shown.toImage().convertToFormat(QImage::Format_RGB32);
  return picture;
}

std::vector<std::string> VisibleWindowCaptions() {
  std::vector<std::string> captions;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Tooltips, popups and windows that bypass the window manager are visible but not listed by
    // it.
    const bool listed = !w->windowFlags().testFlag(Qt::BypassWindowManagerHint) &&
                        w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup;
    if (w->isVisible() && listed) captions.push_back(qt::FromQt(w->windowTitle()));
  }
  return captions;
}

void CloseFromWindowManager(Window& window) {
  QWidget* top = TopLevelOf(&window);
  // The handle is null until the toolkit has made the native window; then there is nothing to
  // close.
  if (top != nullptr && top->windowHandle() != nullptr) top->windowHandle()->close();
}

namespace {

// The window manager's activation, as the toolkit receives it.
void MakeActive(QWidget* top) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  QApplication::setActiveWindow(top);
#pragma GCC diagnostic pop
}

}  // namespace

void ActivateFromWindowManager(Window& window) {
  if (QWidget* top = TopLevelOf(&window)) MakeActive(top);
}

void ShowAndCloseWindowAbove(Window& window) {
  QWidget* top = TopLevelOf(&window);
  if (top == nullptr) return;
  {
    QWidget above(top, Qt::Dialog);
    above.show();
    MakeActive(&above);
  }
  MakeActive(top);
}

void ActivateOtherProgram() {
  // With no active window left, the toolkit deactivates the one that was active.
  MakeActive(nullptr);
}

}  // namespace platform::testing
