/*
 * Draws the shown page of a chart as bars with depth, beside an axis with three ticks. The base
 * class's layout sets the pixel units through setScale, and placeOf uses them to turn a slot's
 * number and value into a rectangle, so layout has to come before drawing. Bars and ticks share
 * the same base line and unitY, which keeps bar tops in step with the axis.
 */
#include "reports/charts/bar_chart.h"

#include <algorithm>

#include "platform/ui/drawing_context.h"
#include "platform/ui/font.h"
#include "reports/charts/fixed_number.h"

namespace reports {

namespace {
constexpr int kAxisFontHeight = 12;
}  // namespace

void BarChart::setScale(double max) {
  const double s = spacing();
  const double plot = width() - kLegendWidth - marginLeft() - 10 - s;
  const int n = itemCount();
  // At width 628 the plot is 628 - 200 - 50 - 10 - 8 = 360, so twelve slots get 30 each and leave
  // bars of 22 after the gap.
  const double barWidth = plot / (n > kSlotsPerPage ? kSlotsPerPage : n) - s;
  // An area too narrow for the bars gives width 0, not a negative one. `max` is a divisor and must
  // be positive, which Chart::layout checks before the call.
  setUnits(std::max(barWidth, 0.0), (height() - 2 * marginTop()) / max);
}

// A value outside 0 .. the scale (a negative cost, or a later page above the first) is drawn at
// the nearest end of the axis, so that no bar leaves the plot.
BarPlace BarChart::placeOf(int k, double slotValue) const {
  const double value = std::clamp(slotValue, 0.0, std::max(valueScale(), 0.0));
  BarPlace place;
  place.base = height() - marginTop();
  place.left = marginLeft() + static_cast<int>(Round(k * (spacing() + unitX())));
  place.right = static_cast<int>(Round(place.left + unitX()));
  place.top = place.base - static_cast<int>(Round(value * unitY()));
  return place;
}

void BarChart::drawChart(platform::DrawingContext& dc) const {
  const int d = spacing() / 2;
  dc.setPen(platform::kBlack);
  const std::vector<ChartSlot> slots = pageSlots();
  for (int k = 0; k < static_cast<int>(slots.size()); ++k) {
    const BarPlace b = placeOf(k, slots[k].value);
    dc.setBrush(SlotColor(k));
    dc.rectangle({b.left, b.top, b.right, b.base});
    // The side face, then the top face, reach 8 / 2 = 4 pixels right and up, half the gap, so they
    // stay clear of the next bar.
    dc.polygon({{b.right - 1, b.base - 1},
                {b.right + d - 1, b.base - d - 1},
                {b.right + d - 1, b.top - d},
                {b.right - 1, b.top}});
    dc.polygon({{b.left, b.top},
                {b.left + d, b.top - d},
                {b.right + d - 1, b.top - d},
                {b.right - 1, b.top}});
  }
  drawAxis(dc);
}

void BarChart::drawAxis(platform::DrawingContext& dc) const {
  const platform::Font font({.face = "MS Serif", .height = kAxisFontHeight});
  dc.withFont(font, [&] { drawAxisIn(dc); });
}

void BarChart::drawAxisIn(platform::DrawingContext& dc) const {
  dc.setPen(platform::kBlack);
  const int x = marginLeft() - 5;
  const int base = height() - marginTop();
  dc.line({x, marginTop()}, {x, base});
  const double scale = valueScale();
  // When no value was positive, the scale and unitY are both 0 and the three ticks fall together
  // on the base line.
  const struct {
    double value;
    int y;
  } ticks[] = {{scale, base - static_cast<int>(Round(scale * unitY()))},
               {scale / 2, base - static_cast<int>(Round(scale * unitY() / 2))},
               {0, base}};
  for (const auto& tick : ticks) {
    dc.line({marginLeft() - 7, tick.y}, {marginLeft() - 3, tick.y});
    const std::string label = FixedText(tick.value, 1, 10);
    dc.text({marginLeft() - 8 - dc.textExtent(label).width, tick.y - 8}, label);
  }
}

}  // namespace reports
