// The legend beside both kinds of chart: a row per slot with its swatch, label and value, the
// total line and a shaded frame.
#include <algorithm>

#include "platform/ui/drawing_context.h"
#include "reports/charts/chart.h"
#include "reports/charts/fixed_number.h"

namespace reports {

namespace {
constexpr int kFullLegendHeight = 215;
constexpr int kLegendTop = 20;
constexpr int kFirstRowY = 30;
// Texts end this far inside the legend's right edge.
constexpr int kTextRightInset = 8;

// Draws `text` so that it ends at x = right.
void TextEndingAt(platform::DrawingContext& dc, int right, int y, const std::string& text) {
  dc.text({right - dc.textExtent(text).width, y}, text);
}
}  // namespace

int Chart::legendHeight() const {
  return itemCount() > kSlotsPerPage ? kFullLegendHeight : itemCount() * kLegendRowHeight + 35;
}

// Percents are shares of the total of all items; a total of zero shows every share as 0.0.
std::string Chart::slotValueText(int k) const {
  return valueText(slot(k).value, sum(0));
}

std::string Chart::valueText(double value, double total) const {
  if (!percentMode_) return FixedText(static_cast<double>(Round(value * 100)) / 100, 2, 12);
  const double percent = total == 0 ? 0 : static_cast<double>(Round(value * 1000 / total)) / 10;
  return FixedText(percent, 1, 12) + "%";
}

std::string Chart::totalLabel() const {
  return first_ == 0 ? "Total:" : "Sub-Total:";
}

std::string Chart::totalText() const {
  const double total = sum(first_);
  return FixedText(static_cast<double>(Round(total * 100)) / 100, 2, 10);
}

void Chart::drawLegend(platform::DrawingContext& dc) const {
  const int left = legendLeft();
  const int right = left + kLegendWidth - kTextRightInset;
  const std::vector<ChartSlot> slots = pageSlots();
  const double total = sum(0);
  for (int k = 0; k < static_cast<int>(slots.size()); ++k) {
    const int y = k * kLegendRowHeight + kFirstRowY;
    dc.text({left + 30, y - 3}, slots[k].label);
    TextEndingAt(dc, right, y - 3, valueText(slots[k].value, total));
    dc.setPen(platform::kBlack);
    dc.setBrush(SlotColor(k));
    dc.rectangle({left + 10, y, left + 20, y + 10});
  }
  const int height = legendHeight();
  dc.setPen(platform::kBlack);
  dc.line({left + 30, height}, {left + 190, height});
  dc.text({left + 30, height + 2}, totalLabel());
  TextEndingAt(dc, right, height + 2, totalText());
  const int bottom = kLegendTop + height;
  dc.line({left, kLegendTop}, {left + kLegendWidth, kLegendTop});
  dc.setPen(platform::kWhite);
  dc.line({left + kLegendWidth, kLegendTop}, {left + kLegendWidth, bottom});
  dc.line({left + kLegendWidth, bottom}, {left, bottom});
  dc.setPen(platform::kBlack);
  dc.line({left, bottom}, {left, kLegendTop});
}

}  // namespace reports
