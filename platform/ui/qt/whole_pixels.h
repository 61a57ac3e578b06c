#pragma once
// Text set at whole pixels: on the screen's own pixels each glyph is placed at a whole pixel, so
// that it is rendered once wherever it falls; printers and scaled drawings keep the exact places.
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <cmath>

namespace platform::qt {

// Whether the painter draws on the screen's pixels as they are: the raster engine, moved by
// whole pixels at most.
inline bool DrawsAtWholePixels(QPainter& p) {
  const QTransform t = p.deviceTransform();
  return t.type() <= QTransform::TxTranslate && t.dx() == std::round(t.dx()) &&
         t.dy() == std::round(t.dy()) && p.paintEngine() != nullptr &&
         p.paintEngine()->type() == QPaintEngine::Raster;
}

}  // namespace platform::qt
