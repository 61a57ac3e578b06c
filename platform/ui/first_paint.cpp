#include "platform/ui/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

// What the user can do to a window: none of it may come before the rest of the start.
bool IsUserRequest(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

constexpr const char* kRestOfStartName = "platform_rest_of_start";

// Runs the rest of the start after the first paint event, once the toolkit is back in its
// event loop (the paint and every paint of the same pass complete) and what that pass started
// has run, or at the first request of the user, whichever comes first.
class RestOfStart : public QObject {
 public:
  explicit RestOfStart(QObject* owner) : QObject(owner) { setObjectName(kRestOfStartName); }
  bool waiting() const { return static_cast<bool>(rest_); }
  void runNow() {
    if (waiting()) run();
  }
  void wait(std::function<void()> rest) {
    rest_ = std::move(rest);
    scheduled_ = false;
    if (rest_) {
      qApp->installEventFilter(this);
    } else {
      qApp->removeEventFilter(this);
    }
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (IsUserRequest(event->type())) {
      run();
    } else if (event->type() == QEvent::Paint && watched->isWidgetType() && !scheduled_) {
      scheduled_ = true;
      QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [this] { run(); }); });
    }
    return false;
  }

 private:
  void run() {
    qApp->removeEventFilter(this);
    if (std::function<void()> rest = std::exchange(rest_, {})) rest();
  }
  std::function<void()> rest_;
  bool scheduled_ = false;
};

// The application's one waiting rest of the start.
RestOfStart& TheRestOfStart() {
  if (auto* rest = qApp->findChild<QObject*>(kRestOfStartName, Qt::FindDirectChildrenOnly))
    return *static_cast<RestOfStart*>(rest);
  return *new RestOfStart(qApp);
}

// Sees the first paint event; the process ends once that paint (and every paint of the same
// window that the toolkit does in the same pass) is complete, or, waiting for the rest of the
// start, once that has run as well.
class FirstPaintWatcher : public QObject {
 public:
  FirstPaintWatcher(QObject* owner, bool restOfStart) : QObject(owner), restOfStart_(restOfStart) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType()) {
      seen_ = true;
      QWidget* window = static_cast<QWidget*>(watched)->window();
      const QSize size = window->size();
      QTimer::singleShot(0, this, [this, size] { endAfter(size, kPassesToWait); });
    }
    return false;
  }

 private:
  // The rest of the start runs two passes of the event loop after the paint's: a start whose
  // rest still waits after many more has failed.
  static constexpr int kPassesToWait = 10;
  void endAfter(QSize size, int passes) {
    const bool waiting = restOfStart_ && TheRestOfStart().waiting();
    if (waiting && passes > 0) {
      QTimer::singleShot(0, this, [this, size, passes] { endAfter(size, passes - 1); });
      return;
    }
    if (waiting) {
      std::printf("the rest of the start never ran\n");
    } else {
      std::printf("painted %d %d\n", size.width(), size.height());
    }
    std::fflush(stdout);
    std::_Exit(waiting ? 1 : 0);
  }

  bool restOfStart_;
  bool seen_ = false;
};

}  // namespace

void AfterFirstPaint(std::function<void()> rest) {
  TheRestOfStart().wait(std::move(rest));
}

void RunAfterFirstPaintNow() {
  TheRestOfStart().runNow();
}

void EndProcessAfterFirstPaint() {
  qApp->installEventFilter(new FirstPaintWatcher(qApp, false));
}

void EndProcessAfterRestOfStart() {
  qApp->installEventFilter(new FirstPaintWatcher(qApp, true));
}

}  // namespace platform
