#include "reports/charts/pie_chart.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/ui/drawing_context.h"
#include "reports/charts/fixed_number.h"

namespace reports {

namespace {
constexpr double kFill = 0.95;
// A wedge too thin to have two rim points is drawn whole only from this share of the pie up.
constexpr double kWholeShare = 0.1;
}  // namespace

void PieChart::setScale(double) {
  const double down = kFill * (height() - 2 * marginTop());
  const double across = kFill * (width() - kLegendWidth - 10 - marginLeft());
  const double diameter = std::max(std::min(down, across), 0.0);
  setUnits(diameter, diameter);
}

platform::Rect PieChart::box() const {
  return {marginLeft(), marginTop(), static_cast<int>(Round(marginLeft() + unitX())),
          static_cast<int>(Round(marginTop() + unitY()))};
}

platform::Point PieChart::rimPoint(double a) const {
  const double r = unitX() / 2;
  return {static_cast<int>(Round(std::cos(a) * r + r)) + marginLeft(),
          static_cast<int>(Round(std::sin(a) * r + r)) + marginTop()};
}

// A negative value has no wedge; a page with nothing above zero draws no pie.
void PieChart::drawChart(platform::DrawingContext& dc) const {
  std::vector<double> values;
  for (const ChartSlot& s : pageSlots()) values.push_back(std::max(s.value, 0.0));
  double total = 0;
  for (double v : values) total += v;
  if (!(total > 0)) return;
  dc.setPen(platform::kBlack);
  double cumulative = 0;
  for (int k = 0; k < static_cast<int>(values.size()); ++k) {
    const platform::Point from = rimPoint(cumulative * 2 * std::numbers::pi / total);
    cumulative += values[k];
    const platform::Point to = rimPoint(cumulative * 2 * std::numbers::pi / total);
    if (from == to && values[k] / total < kWholeShare) continue;
    dc.setBrush(SlotColor(k));
    // The platform's wedges run counter-clockwise on the screen: from the slot's end to its start.
    dc.pie(box(), to, from);
  }
}

}  // namespace reports
