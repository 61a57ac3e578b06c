#pragma once
// Drawing on a window, a printer page or a bitmap. Coordinates are pixels; text is Windows-1252.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/bitmap.h"
#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"

namespace platform {

struct FontMetrics {
  int height = 0;  // ascent + descent
  int ascent = 0;
  int descent = 0;
  int averageWidth = 0;
  int externalLeading = 0;
};

enum class PenStyle { Solid, Dot, None };

class DrawingContext {
 public:
  // Draws into `target` until destroyed.
  explicit DrawingContext(Bitmap& target);
  DrawingContext(const DrawingContext&) = delete;
  DrawingContext& operator=(const DrawingContext&) = delete;
  ~DrawingContext();

  // Text.
  void setFont(const Font& font);
  // Draws with `font` for the time of `draw`; the font selected before is selected again after.
  void withFont(const Font& font, const std::function<void()>& draw);
  void setTextColor(Color color);
  void setBackColor(Color color);
  void setOpaque(bool opaque);  // opaque text fills its cell with the back colour
  // `origin` is the top-left corner of the text's cell.
  void text(Point origin, const std::string& text);
  // As text(), but nothing is drawn outside `clip`; opaque text also fills the whole of `clip`.
  void textClipped(Rect clip, Point origin, const std::string& text);
  Size textExtent(const std::string& text) const;
  // The width of each character alone, as textExtent gives it, in one pass over the font.
  std::array<int, 256> characterWidths() const;
  FontMetrics metrics() const;

  // Lines and shapes: outlined with the pen, filled with the brush.
  void setPen(Color color, int width = 1, PenStyle style = PenStyle::Solid);
  void setBrush(Color color);
  void setNoBrush();
  void line(Point from, Point to);  // `to` itself is not drawn
  void rectangle(Rect rect);
  void fill(Rect rect, Color color);
  // Fills `rect` lit from its middle: `middle` down the centre, fading to `edge` at the left and
  // right edges, smooth at the density of the surface.
  void shade(Rect rect, Color edge, Color middle);
  void polygon(const std::vector<Point>& points);
  // A wedge of the ellipse in `bounds`, counter-clockwise from the ray through `start` to the
  // ray through `end` (both taken from the centre).
  void pie(Rect bounds, Point start, Point end);
  void setPixel(Point p, Color color);

  // Bitmaps, at their size in layout pixels; `source` is in the bitmap's layout pixels.
  void bitmap(Point origin, const Bitmap& bitmap);
  void stretchBitmap(Rect target, const Bitmap& bitmap, Rect source);
  // Device pixels to one layout pixel of the surface drawn on: the ratio that pictures drawn for
  // it are best made at.
  double pixelRatio() const;

  struct Impl;
  // The platform's own constructor (window and printer painting).
  explicit DrawingContext(std::unique_ptr<Impl> impl);

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
