/*
 * Draws text, shapes and bitmaps through a QPainter while keeping its own font, colours, pen and
 * brush. The setters just store their values, and each text or shape call puts what it needs on
 * the painter first. Text and outlines share the painter's one pen, so without this a line drawn
 * after a text would come out in the text colour.
 */
#include "platform/drawing_context.h"

#include <QFontMetrics>
#include <QPolygon>
#include <cmath>
#include <numbers>

#include "platform/qt/bitmap_impl.h"
#include "platform/qt/drawing_context_impl.h"
#include "platform/qt/font_impl.h"
#include "platform/qt/text.h"

namespace platform {

namespace {

QRect ToQRect(Rect r) {
  return QRect(r.left, r.top, r.width(), r.height());
}

// The outline of a shape covers `r` from its left and top up to (not including) right and bottom.
QRect OutlineRect(Rect r) {
  // QPainter draws the outline of a rectangle one pixel beyond its width and height. For 0, 0, 10,
  // 10 the size passed is 9 by 9, and the outline covers pixels 0 to 9.
  return QRect(r.left, r.top, r.width() - 1, r.height() - 1);
}

// Angle of `p` seen from `centre`, in degrees counter-clockwise from the positive x axis.
double AngleOf(QPointF centre, Point p) {
  // The y difference is taken the other way round because y grows downwards on the surface. A
  // point straight above the centre gives 90 degrees.
  return std::atan2(centre.y() - p.y, p.x - centre.x()) * 180.0 / std::numbers::pi;
}

}  // namespace

// The painter works directly on the bitmap's image, so the bitmap must outlive this context.
DrawingContext::DrawingContext(Bitmap& target)
    : impl_(std::make_unique<Impl>(std::make_unique<QPainter>(&target.impl().image))) {}

DrawingContext::DrawingContext(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

DrawingContext::~DrawingContext() = default;

void DrawingContext::setFont(const Font& font) {
  impl_->font = font.impl().font;
}
// The font found on entry is put back afterwards, so calls can be nested.
void DrawingContext::withFont(const Font& font, const std::function<void()>& draw) {
  const QFont before = impl_->font;
  impl_->font = font.impl().font;
  draw();
  impl_->font = before;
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

// The origin is the top left corner of the text, while QPainter wants the baseline, hence the
// added ascent: with y = 20 and an ascent of 11 the baseline is at 31.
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
  p.drawText(QPoint(origin.x, origin.y + metrics.ascent()), q);
}

void DrawingContext::textClipped(Rect clip, Point origin, const std::string& text) {
  QPainter& p = impl_->painter;
  p.save();
  // The new clip is intersected with the one in force, so text cannot get outside an outer clip.
  p.setClipRect(ToQRect(clip), Qt::IntersectClip);
  if (impl_->opaque) p.fillRect(ToQRect(clip), impl_->backColor);
  const bool opaque = impl_->opaque;
  // The whole clip rectangle has its background by now, so text() must not fill one again; the
  // flag is restored afterwards.
  impl_->opaque = false;
  this->text(origin, text);
  impl_->opaque = opaque;
  p.restore();
}

Size DrawingContext::textExtent(const std::string& text) const {
  const QFontMetrics metrics(impl_->font);
  return {metrics.horizontalAdvance(qt::ToQt(text)), metrics.height()};
}

FontMetrics DrawingContext::metrics() const {
  const QFontMetrics m(impl_->font);
  return {m.height(), m.ascent(), m.descent(), m.averageCharWidth(), m.leading()};
}

void DrawingContext::setPen(Color color, int width, PenStyle style) {
  // Any style other than Solid and Dot gives no pen, and shapes are then drawn without an outline.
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
  // A default QBrush paints nothing, which leaves the inside of shapes as it was.
  impl_->brush = QBrush();
}

// A flat-capped line leaves out its end point, as the platform's lines do.
void DrawingContext::line(Point from, Point to) {
  QPainter& p = impl_->painter;
  p.setPen(impl_->pen);
  p.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

void DrawingContext::rectangle(Rect rect) {
  QPainter& p = impl_->painter;
  p.setPen(impl_->pen);
  p.setBrush(impl_->brush);
  p.drawRect(OutlineRect(rect));
}

void DrawingContext::fill(Rect rect, Color color) {
  // Uses the given colour and leaves the stored brush alone.
  impl_->painter.fillRect(ToQRect(rect), ToQColor(color));
}

void DrawingContext::polygon(const std::vector<Point>& points) {
  QPolygon polygon;
  for (Point pt : points) polygon << QPoint(pt.x, pt.y);
  QPainter& p = impl_->painter;
  p.setPen(impl_->pen);
  p.setBrush(impl_->brush);
  // Qt joins the last point to the first, so callers need not repeat it.
  p.drawPolygon(polygon);
}

void DrawingContext::pie(Rect bounds, Point start, Point end) {
  const QRect r = OutlineRect(bounds);
  // Taken in floating point, since the centre of an integer rectangle would be rounded and would
  // shift the angles.
  const QPointF centre = QRectF(r).center();
  const double from = AngleOf(centre, start);
  // The slice runs counter-clockwise from start to end. From 0 to 90 degrees the span is 90; from
  // 90 to 0 it is -90, which becomes 270.
  double span = AngleOf(centre, end) - from;
  while (span <= 0) span += 360.0;  // the same ray twice is the whole ellipse
  QPainter& p = impl_->painter;
  p.setPen(impl_->pen);
  p.setBrush(impl_->brush);
  // drawPie counts in sixteenths of a degree, so 90 degrees are passed as 1440.
  p.drawPie(r, static_cast<int>(std::lround(from * 16)), static_cast<int>(std::lround(span * 16)));
}

void DrawingContext::setPixel(Point p, Color color) {
  impl_->painter.fillRect(QRect(p.x, p.y, 1, 1), ToQColor(color));
}

void DrawingContext::bitmap(Point origin, const Bitmap& bitmap) {
  impl_->painter.drawImage(QPoint(origin.x, origin.y), bitmap.impl().image);
}

void DrawingContext::stretchBitmap(Rect target, const Bitmap& bitmap, Rect source) {
  // The source part is scaled to the size of the target when the two differ.
  impl_->painter.drawImage(ToQRect(target), bitmap.impl().image, ToQRect(source));
}

}  // namespace platform
