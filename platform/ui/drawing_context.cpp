#include "platform/ui/drawing_context.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPolygon>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/qt/bitmap_impl.h"
#include "platform/ui/qt/drawing_context_impl.h"
#include "platform/ui/qt/font_impl.h"
#include "platform/ui/qt/text.h"
#include "platform/ui/qt/whole_pixels.h"

namespace platform {

namespace {

QRect ToQRect(Rect r) {
  return QRect(r.left, r.top, r.width(), r.height());
}

// The outline of a shape covers `r` from its left and top up to (not including) right and bottom.
QRect OutlineRect(Rect r) {
  return QRect(r.left, r.top, r.width() - 1, r.height() - 1);
}

// Angle of `p` seen from `centre`, in degrees counter-clockwise from the positive x axis.
double AngleOf(QPointF centre, Point p) {
  return std::atan2(centre.y() - p.y, p.x - centre.x()) * 180.0 / std::numbers::pi;
}

bool ThinSolidPen(const QPen& pen) {
  return pen.style() == Qt::SolidLine && pen.width() <= 1;
}

bool Untransformed(const QPainter& p) {
  return p.worldTransform().type() == QTransform::TxNone &&
         !p.testRenderHint(QPainter::Antialiasing);
}

// The pixels of a line across or down drawn with a thin flat-capped pen: from the lesser end up
// to, not including, the greater one, and the one pixel of a line without length.
QRect StraightLineRect(Point from, Point to) {
  if (from.y == to.y) {
    const int low = std::min(from.x, to.x);
    return QRect(QPoint(low, from.y), QPoint(std::max(low, std::max(from.x, to.x) - 1), from.y));
  }
  const int low = std::min(from.y, to.y);
  return QRect(QPoint(from.x, low), QPoint(from.x, std::max(low, std::max(from.y, to.y) - 1)));
}

// Draws `text` from `baseLine` with each glyph moved to the whole pixel nearest to where the
// toolkit sets it, the last one to the pixel where its setting begins: the glyphs keep their
// advances, so the text keeps the width that measuring it gives and never reaches past its end.
// False, with nothing drawn, when the face lacks a glyph of the text (the toolkit then draws it
// from a face that has it).
bool DrawAtWholePixels(QPainter& p, const QRawFont& face, QPointF baseLine, const QString& text) {
  const QList<quint32> glyphs = face.glyphIndexesForString(text);
  if (glyphs.contains(0)) return false;
  const QList<QPointF> advances = face.advancesForGlyphIndexes(glyphs);
  QList<QPointF> positions;
  positions.reserve(advances.size());
  qreal x = 0;
  for (const QPointF& advance : advances) {
    positions.append(QPointF(std::round(x), 0));
    x += advance.x();
  }
  if (!positions.isEmpty()) positions.back().setX(std::floor(x - advances.back().x()));
  QGlyphRun run;
  run.setRawFont(face);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  p.drawGlyphRun(baseLine, run);
  return true;
}

void FillOutlined(QPainter& p, const QRect& r, const QColor& outline, const QBrush& inside) {
  const QRect inner = r.adjusted(1, 1, -1, -1);
  p.fillRect(QRect(r.left(), r.top(), r.width(), 1), outline);
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), outline);
  p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), outline);
  p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), outline);
  if (inside.style() != Qt::NoBrush && !inner.isEmpty()) p.fillRect(inner, inside.color());
}

}  // namespace

DrawingContext::DrawingContext(Bitmap& target)
    : impl_(std::make_unique<Impl>(std::make_unique<QPainter>(&target.impl().image))) {}

DrawingContext::DrawingContext(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

DrawingContext::~DrawingContext() = default;

void DrawingContext::setFont(const Font& font) {
  impl_->selectFont(font.impl().font);
}
void DrawingContext::withFont(const Font& font, const std::function<void()>& draw) {
  const QFont before = impl_->font;
  impl_->selectFont(font.impl().font);
  draw();
  impl_->selectFont(before);
}

void DrawingContext::setTextColor(Color color) {
  impl_->textColor = ToQColor(color);
}
void DrawingContext::setBackColor(Color color) {
  impl_->backColor = ToQColor(color);
}
void DrawingContext::setOpaque(bool opaque) {
  impl_->opaque = opaque;
}

void DrawingContext::text(Point origin, const std::string& text) {
  QPainter& p = impl_->painter;
  const QString q = qt::ToQt(text);
  const QFontMetrics metrics(impl_->font);
  if (impl_->opaque) {
    p.fillRect(QRect(origin.x, origin.y, metrics.horizontalAdvance(q), metrics.height()),
               impl_->backColor);
  }
  p.setFont(impl_->font);
  p.setPen(impl_->textColor);
  const QPoint baseLine(origin.x, origin.y + metrics.ascent());
  if (qt::DrawsAtWholePixels(p)) {
    if (!impl_->rawFont) impl_->rawFont = QRawFont::fromFont(p.font());  // as the device sets it
    if (DrawAtWholePixels(p, *impl_->rawFont, baseLine, q)) return;
  }
  p.drawText(baseLine, q);
}

void DrawingContext::textClipped(Rect clip, Point origin, const std::string& text) {
  QPainter& p = impl_->painter;
  p.save();
  p.setClipRect(ToQRect(clip), Qt::IntersectClip);
  if (impl_->opaque) p.fillRect(ToQRect(clip), impl_->backColor);
  const bool opaque = impl_->opaque;
  impl_->opaque = false;
  this->text(origin, text);
  impl_->opaque = opaque;
  p.restore();
}

Size DrawingContext::textExtent(const std::string& text) const {
  const QFontMetrics metrics(impl_->font);
  return {metrics.horizontalAdvance(qt::ToQt(text)), metrics.height()};
}

// A character that the selected face has, or a control character, which no face draws and the
// toolkit gives no width, is measured in that face alone: only a character that the face lacks
// needs the faces the toolkit falls back to, which it finds by asking the font configuration
// about every one of them.
std::array<int, 256> DrawingContext::characterWidths() const {
  QFont alone = impl_->font;
  alone.setStyleStrategy(QFont::StyleStrategy(alone.styleStrategy() | QFont::NoFontMerging));
  const QFontMetrics inFace(alone);
  const QFontMetrics withFallbacks(impl_->font);
  std::array<int, 256> widths{};
  for (int c = 0; c < 256; ++c) {
    const QString text = qt::ToQt(std::string(1, static_cast<char>(c)));
    const char32_t u = text.at(0).unicode();
    const bool faceAlone = QChar::category(u) == QChar::Other_Control || inFace.inFontUcs4(u);
    widths[static_cast<std::size_t>(c)] =
        (faceAlone ? inFace : withFallbacks).horizontalAdvance(text);
  }
  return widths;
}

FontMetrics DrawingContext::metrics() const {
  const QFontMetrics m(impl_->font);
  return {m.height(), m.ascent(), m.descent(), m.averageCharWidth(), m.leading()};
}

void DrawingContext::setPen(Color color, int width, PenStyle style) {
  const Qt::PenStyle s = style == PenStyle::Solid ? Qt::SolidLine
                         : style == PenStyle::Dot ? Qt::DotLine
                                                  : Qt::NoPen;
  QPen pen(ToQColor(color), width, s);
  pen.setCapStyle(Qt::FlatCap);
  impl_->pen = pen;
}

void DrawingContext::setBrush(Color color) {
  impl_->brush = QBrush(ToQColor(color));
}
void DrawingContext::setNoBrush() {
  impl_->brush = QBrush();
}

// A flat-capped line leaves out its end point, as the platform's lines do. A thin solid line
// across or down is filled as the run of pixels the painter would give it, without stroking.
void DrawingContext::line(Point from, Point to) {
  QPainter& p = impl_->painter;
  if (ThinSolidPen(impl_->pen) && Untransformed(p) && (from.x == to.x || from.y == to.y)) {
    p.fillRect(StraightLineRect(from, to), impl_->pen.color());
    return;
  }
  p.setPen(impl_->pen);
  p.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

// A thin solid outline is the rectangle's border of one pixel, filled like its inside.
void DrawingContext::rectangle(Rect rect) {
  QPainter& p = impl_->painter;
  const Qt::BrushStyle inside = impl_->brush.style();
  if (ThinSolidPen(impl_->pen) && Untransformed(p) && rect.width() >= 2 && rect.height() >= 2 &&
      (inside == Qt::SolidPattern || inside == Qt::NoBrush)) {
    FillOutlined(p, ToQRect(rect), impl_->pen.color(), impl_->brush);
    return;
  }
  p.setPen(impl_->pen);
  p.setBrush(impl_->brush);
  p.drawRect(OutlineRect(rect));
}

void DrawingContext::fill(Rect rect, Color color) {
  impl_->painter.fillRect(ToQRect(rect), ToQColor(color));
}

void DrawingContext::shade(Rect rect, Color edge, Color middle) {
  QLinearGradient light(rect.left, 0, rect.right, 0);
  light.setColorAt(0, ToQColor(edge));
  light.setColorAt(0.5, ToQColor(middle));
  light.setColorAt(1, ToQColor(edge));
  impl_->painter.fillRect(ToQRect(rect), light);
}

void DrawingContext::polygon(const std::vector<Point>& points) {
  QPolygon polygon;
  for (Point pt : points) polygon << QPoint(pt.x, pt.y);
  QPainter& p = impl_->painter;
  p.setPen(impl_->pen);
  p.setBrush(impl_->brush);
  p.drawPolygon(polygon);
}

void DrawingContext::pie(Rect bounds, Point start, Point end) {
  const QRect r = OutlineRect(bounds);
  const QPointF centre = QRectF(r).center();
  const double from = AngleOf(centre, start);
  double span = AngleOf(centre, end) - from;
  while (span <= 0) span += 360.0;  // the same ray twice is the whole ellipse
  QPainter& p = impl_->painter;
  p.setPen(impl_->pen);
  p.setBrush(impl_->brush);
  p.drawPie(r, static_cast<int>(std::lround(from * 16)), static_cast<int>(std::lround(span * 16)));
}

void DrawingContext::setPixel(Point p, Color color) {
  impl_->painter.fillRect(QRect(p.x, p.y, 1, 1), ToQColor(color));
}

void DrawingContext::bitmap(Point origin, const Bitmap& bitmap) {
  impl_->painter.drawImage(QPoint(origin.x, origin.y), bitmap.impl().image);
}

// The painter takes the source in the image's own pixels.
void DrawingContext::stretchBitmap(Rect target, const Bitmap& bitmap, Rect source) {
  const double r = bitmap.ratio();
  const QRectF pixels(source.left * r, source.top * r, source.width() * r, source.height() * r);
  impl_->painter.drawImage(QRectF(ToQRect(target)), bitmap.impl().image, pixels);
}

double DrawingContext::pixelRatio() const {
  const QPaintDevice* device = impl_->painter.device();
  return device != nullptr ? device->devicePixelRatioF() : 1.0;
}

}  // namespace platform
