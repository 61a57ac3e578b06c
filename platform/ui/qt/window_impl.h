#pragma once
// The platform's side of a Window: its widget, posted messages and real timers.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>

#include "platform/ui/window.h"

namespace platform {

struct Window::Impl : public QObject {
  explicit Impl(Window& owner) : self(owner) {}
  ~Impl() override;

  // Makes `w` this window's widget (the window deletes it when it goes).
  void attach(QWidget* w);
  // Deletes the widget now, or later when `later` (while one of its signals may still run).
  void release(bool later = false);
  QWidget* widgetOrNull() const { return widget.data(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

  Window& self;
  QPointer<QWidget> widget;
  std::map<int, std::unique_ptr<QTimer>> timers;
};

// The top-level widget a window's box or dialog belongs to, or null.
QWidget* TopLevelOf(Window* window);

}  // namespace platform
