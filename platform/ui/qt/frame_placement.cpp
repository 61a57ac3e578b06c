/*
 * Converts between a window's outer rectangle and the inner geometry Qt sets, by subtracting the
 * frame margins. A helper object per window holds the planned rectangle and the minimum size.
 * PlaceFrame applies a plan at once and again at the next paint, which drops it; until then,
 * moves, queries and minimum changes work on the plan.
 */
#include "platform/ui/qt/frame_placement.h"

#include <QEvent>
#include <QMargins>
#include <QWindow>

namespace platform::qt {

namespace {

QMargins FrameMargins(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  // Without a native window there are no margins yet, so outer and inner sizes coincide.
  return handle != nullptr ? handle->frameMargins() : QMargins();
}

QSize Shrunk(QSize outer, QMargins m) {
  return {outer.width() - m.left() - m.right(), outer.height() - m.top() - m.bottom()};
}

// The placement and the smallest outer size of one window, kept beside it. The placement waits
// for the first paint, when the window manager has put the window in its frame.
class FramePlacement : public QObject {
 public:
  // As a child of the window, the helper is deleted with it.
  explicit FramePlacement(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(kName);
    window.installEventFilter(this);
  }

  static FramePlacement* Of(const QWidget& window) {
    // The class has no Q_OBJECT, so the object name is what tells it from other children.
    return window.findChild<FramePlacement*>(kName, Qt::FindDirectChildrenOnly);
  }
  static FramePlacement& For(QWidget& window) {
    FramePlacement* placement = Of(window);
    return placement != nullptr ? *placement : *new FramePlacement(window);
  }

  std::optional<QRect> planned;
  QSize minimum;

  void apply() {
    const QMargins m = FrameMargins(window_);
    if (minimum.isValid()) window_.setMinimumSize(Shrunk(minimum, m));
    if (!planned) return;
    // With margins of 4 at the sides and bottom and 30 on top, a 400 x 300 plan at (100, 50) gives
    // 392 x 266 at (104, 80).
    window_.setGeometry(
        QRect(planned->topLeft() + QPoint(m.left(), m.top()), Shrunk(planned->size(), m)));
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && planned && event->type() == QEvent::Paint) {
      apply();
      // Cleared only after apply() has read it; later paints then leave the user's own moves
      // alone.
      planned.reset();
    }
    return false;
  }

 private:
  static constexpr const char* kName = "carbooks-frame-placement";
  QWidget& window_;
};

}  // namespace

void PlaceFrame(QWidget& window, QPoint topLeft, QSize outer) {
  FramePlacement& placement = FramePlacement::For(window);
  placement.planned = QRect(topLeft, outer.expandedTo(placement.minimum));
  placement.apply();
}

void MoveFrame(QWidget& window, QPoint topLeft) {
  const FramePlacement* placement = FramePlacement::Of(window);
  if (placement != nullptr && placement->planned) {
    PlaceFrame(window, topLeft, placement->planned->size());
  } else {
    window.move(topLeft);
  }
}

QRect FrameRect(const QWidget& window) {
  const FramePlacement* placement = FramePlacement::Of(window);
  if (placement != nullptr && placement->planned) return *placement->planned;
  return window.frameGeometry();
}

void SetMinimumFrameSize(QWidget& window, QSize outer) {
  FramePlacement& placement = FramePlacement::For(window);
  placement.minimum = outer;
  if (placement.planned) {
    // PlaceFrame widens the plan to the new minimum: 300 x 200 under 400 x 150 becomes 400 x 200.
    PlaceFrame(window, placement.planned->topLeft(), placement.planned->size());
  } else {
    window.setMinimumSize(Shrunk(outer, FrameMargins(window)));
  }
}

}  // namespace platform::qt
