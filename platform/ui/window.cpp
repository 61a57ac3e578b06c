/*
 * Carries out window calls on a Qt widget that may not exist yet or any more; without one they do
 * nothing or return a default. Posted messages travel as Qt events to the widget, where the Impl's
 * event filter hands them to message(), while sent ones call it directly. Timers are QTimers kept
 * by id, except that those started while a test script is active are only entries in the script's
 * state.
 */
#include "platform/ui/window.h"

#include <QApplication>
#include <algorithm>

#include "platform/ui/qt/frame_placement.h"
#include "platform/ui/qt/message_event.h"
#include "platform/ui/qt/script_state.h"
#include "platform/ui/qt/text.h"
#include "platform/ui/qt/window_impl.h"

namespace platform {

using testing::Script;

Window::Impl::~Impl() {
  release();
}

void Window::Impl::attach(QWidget* w) {
  release();
  widget = w;
  w->installEventFilter(this);
}

void Window::Impl::release(bool later) {
  // The QTimers end with the widget, even when the widget itself is deleted later.
  timers.clear();
  // The QPointer is already null when Qt deleted the widget itself, for instance along with its
  // parent, so nothing is deleted twice.
  if (QWidget* w = widget.data()) {
    // Cleared before the deletion, so exists() is already false while the widget goes; with the
    // filter off, messages still queued no longer reach the window.
    widget.clear();
    w->removeEventFilter(this);
    if (later) {
      w->hide();
      w->deleteLater();
    } else {
      delete w;
    }
  }
}

bool Window::Impl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget && event->type() == qt::MessageEvent::kType) {
    const auto* m = static_cast<qt::MessageEvent*>(event);
    self.message(m->number, m->wParam, m->lParam);
    return true;
  }
  return false;
}

QWidget* TopLevelOf(Window* window) {
  if (window == nullptr) return nullptr;
  QWidget* w = window->impl().widgetOrNull();
  return w != nullptr ? w->window() : nullptr;
}

Window::Window() : impl_(std::make_unique<Impl>(*this)) {}

Window::~Window() {
  if (auto* state = Script::active()) {
    // The script state keeps plain pointers to windows, so this window's entries must go before
    // the object does.
    std::erase_if(state->timers, [this](const auto& t) { return t.window == this; });
  }
}

bool Window::exists() const {
  return impl_->widget != nullptr;
}

void Window::setCaption(const std::string& caption) {
  if (QWidget* w = impl_->widgetOrNull()) w->setWindowTitle(qt::ToQt(caption));
}

std::string Window::caption() const {
  QWidget* w = impl_->widgetOrNull();
  return w != nullptr ? qt::FromQt(w->windowTitle()) : std::string();
}

void Window::enable(bool on) {
  if (QWidget* w = impl_->widgetOrNull()) w->setEnabled(on);
}

bool Window::isEnabled() const {
  QWidget* w = impl_->widgetOrNull();
  return w != nullptr && w->isEnabled();
}

void Window::show(bool on) {
  if (QWidget* w = impl_->widgetOrNull()) w->setVisible(on);
}

bool Window::isVisible() const {
  QWidget* w = impl_->widgetOrNull();
  return w != nullptr && w->isVisible();
}

void Window::setFocus() {
  if (QWidget* w = impl_->widgetOrNull()) w->setFocus();
}

void Window::activate() {
  if (QWidget* w = TopLevelOf(this)) {
    w->raise();
    w->activateWindow();
  }
}

bool Window::isActive() const {
  QWidget* w = impl_->widgetOrNull();
  return w != nullptr && w->isActiveWindow();
}

Rect Window::screenRect() const {
  QWidget* w = impl_->widgetOrNull();
  if (w == nullptr) return {};
  // A top-level widget is measured with its frame; a child's rectangle is its own area in screen
  // coordinates.
  const QRect r =
      w->isWindow() ? qt::FrameRect(*w) : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

Point Window::clientToScreen(Point client) const {
  QWidget* w = impl_->widgetOrNull();
  if (w == nullptr) return client;
  const QPoint p = w->mapToGlobal(QPoint(client.x, client.y));
  return {p.x(), p.y()};
}

void Window::moveTo(Point screen) {
  QWidget* w = impl_->widgetOrNull();
  if (w == nullptr) return;
  if (w->isWindow()) {
    qt::MoveFrame(*w, {screen.x, screen.y});
  } else {
    w->move(screen.x, screen.y);
  }
}

void Window::repaint() {
  // update() only queues a paint event, so several calls before the event loop runs lead to one
  // painting.
  if (QWidget* w = impl_->widgetOrNull()) w->update();
}

void Window::postMessage(int number, std::intptr_t wParam, std::intptr_t lParam) {
  if (QWidget* w = impl_->widgetOrNull()) {
    QCoreApplication::postEvent(w, new qt::MessageEvent(number, wParam, lParam));
  }
}

std::intptr_t Window::sendMessage(int number, std::intptr_t wParam, std::intptr_t lParam) {
  return message(number, wParam, lParam);
}

void Window::startTimer(int id, int milliseconds) {
  // Drops a running timer of the same id first, so that an id has at most one timer.
  stopTimer(id);
  if (auto* state = Script::active()) {
    state->timers.push_back({this, id, milliseconds, state->nextOrder++});
    return;
  }
  auto qtTimer = std::make_unique<QTimer>();
  qtTimer->setSingleShot(true);
  QObject::connect(qtTimer.get(), &QTimer::timeout, qtTimer.get(), [this, id] {
    // The timer goes before the hook runs, so the hook may start it again.
    auto it = impl_->timers.find(id);
    if (it == impl_->timers.end()) return;
    // The timer is still emitting its signal, so deleting it here would destroy the sender under
    // its own call; the event loop deletes it afterwards.
    it->second.release()->deleteLater();
    impl_->timers.erase(it);
    this->timer(id);
  });
  qtTimer->start(milliseconds);
  impl_->timers[id] = std::move(qtTimer);
}

void Window::stopTimer(int id) {
  if (auto* state = Script::active()) {
    std::erase_if(state->timers, [&](const auto& t) { return t.window == this && t.id == id; });
  }
  // Runs under a script as well, which covers a QTimer started before the script became active; an
  // unknown id changes nothing.
  impl_->timers.erase(id);
}

void Window::command(int, int) {}
std::intptr_t Window::message(int, std::intptr_t, std::intptr_t) {
  return 0;
}
void Window::timer(int) {}

}  // namespace platform
