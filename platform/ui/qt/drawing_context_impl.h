#pragma once
// The platform's side of a drawing context: a painter and the selected tools.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRawFont>
#include <memory>
#include <optional>

#include "platform/ui/drawing_context.h"

namespace platform {

struct DrawingContext::Impl {
  explicit Impl(QPainter& painter) : painter(painter), font(painter.font()) {}
  // Paints into `device`, owning the painter.
  explicit Impl(std::unique_ptr<QPainter> own)
      : owned(std::move(own)), painter(*owned), font(painter.font()) {}
  // Selects `f` for the text that follows.
  void selectFont(const QFont& f) {
    if (f == font) return;
    font = f;
    rawFont.reset();
  }

  std::unique_ptr<QPainter> owned;
  QPainter& painter;
  QFont font;
  std::optional<QRawFont> rawFont;  // the font's glyphs, taken when first drawn
  QColor textColor = Qt::black;
  QColor backColor = Qt::white;
  bool opaque = true;
  QPen pen = QPen(Qt::black);
  QBrush brush = QBrush(Qt::white);
};

inline QColor ToQColor(Color c) {
  return QColor(c.red, c.green, c.blue);
}

}  // namespace platform
