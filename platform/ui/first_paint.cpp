#include "platform/ui/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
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

// What a start-up measurement waits for before the process ends.
enum class EndAfter { FirstPaint, RestOfStart, PageTurn };

// Sees the first paint event; the process ends once that paint (and every paint of the same
// window that the toolkit does in the same pass) is complete, or, waiting for the rest of the
// start, once that has run as well; turning a page, once the window has painted the page that
// its Page Down key turned to after that (or a few passes later, when there was none).
class FirstPaintWatcher : public QObject {
 public:
  FirstPaintWatcher(QObject* owner, EndAfter end) : QObject(owner), end_(end) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (!seen_) {
      seen_ = true;
      window_ = window;
      size_ = window->size();
      QTimer::singleShot(0, this, [this] { endAfter(kPassesToWait); });
    } else if (turned_ && window == window_) {
      turned_ = false;
      QTimer::singleShot(0, this, [this] { end(true); });
    }
    return false;
  }

 private:
  // The rest of the start runs two passes of the event loop after the paint's: a start whose
  // rest still waits after many more has failed.
  static constexpr int kPassesToWait = 10;
  void endAfter(int passes) {
    const bool waiting = end_ != EndAfter::FirstPaint && TheRestOfStart().waiting();
    if (waiting && passes > 0) {
      QTimer::singleShot(0, this, [this, passes] { endAfter(passes - 1); });
      return;
    }
    if (waiting) {
      std::printf("the rest of the start never ran\n");
      end(false);
    }
    if (end_ != EndAfter::PageTurn) end(true);
    turnPage();
  }
  // The key goes to the window as the user's would. A book with no page after its first ends
  // without a paint.
  void turnPage() {
    turned_ = true;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(window_, &press);
    QApplication::sendEvent(window_, &release);
    endAfterPasses(kPassesToWait);
  }
  void endAfterPasses(int passes) {
    QTimer::singleShot(0, this, [this, passes] {
      if (passes > 0) {
        endAfterPasses(passes - 1);
      } else {
        end(true);
      }
    });
  }
  void end(bool painted) {
    if (painted) std::printf("painted %d %d\n", size_.width(), size_.height());
    std::fflush(stdout);
    std::_Exit(painted ? 0 : 1);
  }

  EndAfter end_;
  bool seen_ = false;
  bool turned_ = false;
  QWidget* window_ = nullptr;
  QSize size_;
};

}  // namespace

void AfterFirstPaint(std::function<void()> rest) {
  TheRestOfStart().wait(std::move(rest));
}

void RunAfterFirstPaintNow() {
  TheRestOfStart().runNow();
}

void EndProcessAfterFirstPaint() {
  qApp->installEventFilter(new FirstPaintWatcher(qApp, EndAfter::FirstPaint));
}

void EndProcessAfterRestOfStart() {
  qApp->installEventFilter(new FirstPaintWatcher(qApp, EndAfter::RestOfStart));
}

void EndProcessAfterPageTurn() {
  qApp->installEventFilter(new FirstPaintWatcher(qApp, EndAfter::PageTurn));
}

}  // namespace platform
