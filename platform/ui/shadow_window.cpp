/*
 * Puts a plain filled Qt window on the screen and reports moves and activation changes through
 * callbacks. ShadowWindow sets its widget up before showing it and owns it until destruction.
 * MoveWatch looks up a window's top-level widget once, filters the events of that widget and of
 * the application, and takes both filters off again when destroyed.
 */
#include "platform/ui/shadow_window.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "platform/ui/qt/drawing_context_impl.h"
#include "platform/ui/qt/window_impl.h"

namespace platform {

struct ShadowWindow::Impl {
  std::unique_ptr<QWidget> widget;
};

ShadowWindow::ShadowWindow(Rect screen, Color fill) : impl_(std::make_unique<Impl>()) {
  // Past the window manager: it would list the window, and stack it under the dialog's owner.
  auto w = std::make_unique<QWidget>(
      nullptr, Qt::Window | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint |
                   Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
  w->setAttribute(Qt::WA_ShowWithoutActivating);
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  w->setFocusPolicy(Qt::NoFocus);
  w->setEnabled(false);
  QPalette p = w->palette();
  // The widget is disabled and so paints from the Disabled group; setting all three keeps the
  // colour the same in any state.
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Window, ToQColor(fill));
  }
  w->setPalette(p);
  w->setAutoFillBackground(true);
  w->setGeometry(screen.left, screen.top, screen.width(), screen.height());
  w->show();
  w->raise();
  impl_->widget = std::move(w);
}

ShadowWindow::~ShadowWindow() = default;

Rect ShadowWindow::screenRect() const {
  const QRect r = impl_->widget->geometry();
  // QRect::right() is left + width - 1, so the edges are summed here: left 10 and width 5 give 15,
  // not 14.
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

bool ShadowWindow::isVisible() const {
  return impl_->widget->isVisible();
}

struct MoveWatch::Impl : public QObject {
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A filter on the application is shown the events of other objects too, so each test compares
    // the watched object. Returning false lets the event go on to its receiver.
    const QEvent::Type type = event->type();
    if (watched == target && (type == QEvent::Move || type == QEvent::Show) && moved) moved();
    if (watched == qApp && type == QEvent::ApplicationActivate && activated) activated();
    if (watched == qApp && type == QEvent::ApplicationDeactivate && deactivated) deactivated();
    return false;
  }
  // Becomes null when the widget is deleted, so the destructor does not touch a dead one.
  QPointer<QWidget> target;
  std::function<void()> moved;
  std::function<void()> activated;
  std::function<void()> deactivated;
};

MoveWatch::MoveWatch(Window& window, std::function<void()> moved, std::function<void()> activated,
                     std::function<void()> deactivated)
    : impl_(std::make_unique<Impl>()) {
  impl_->target = TopLevelOf(&window);
  impl_->moved = std::move(moved);
  impl_->activated = std::move(activated);
  impl_->deactivated = std::move(deactivated);
  if (impl_->target) impl_->target->installEventFilter(impl_.get());
  qApp->installEventFilter(impl_.get());
}

MoveWatch::~MoveWatch() {
  if (impl_->target) impl_->target->removeEventFilter(impl_.get());
  qApp->removeEventFilter(impl_.get());
}

}  // namespace platform
