#include "platform/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// Sees the first paint event; the process ends once that paint (and every paint of the same
// window that the toolkit does in the same pass) is complete.
class FirstPaintWatcher : public QObject {
 public:
  explicit FirstPaintWatcher(QObject* owner) : QObject(owner) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType()) {
      seen_ = true;
      QWidget* window = static_cast<QWidget*>(watched)->window();
      const QSize size = window->size();
      QTimer::singleShot(0, [size] {
        std::printf("painted %d %d\n", size.width(), size.height());
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

}  // namespace

void EndProcessAfterFirstPaint() {
  qApp->installEventFilter(new FirstPaintWatcher(qApp));
}

}  // namespace platform
