// What a screen reader reads of the Chart Window: its title, each slot of the page shown with its
// legend text ("Fuel, 35.2%" or "Fuel, 35.50") and the total line, as the window paints them.
#include <string>
#include <vector>

#include "reports/charts/chart_window.h"

namespace reports {

std::vector<platform::AccessibleText> ChartWindow::accessibleParts() const {
  using platform::AccessibleRole;
  std::vector<platform::AccessibleText> parts;
  const Chart& chart = *chart_;
  if (chart.title()) parts.emplace_back(AccessibleRole::Heading, *chart.title());
  if (chart.itemCount() == 0) {
    parts.emplace_back(AccessibleRole::Text, kEmptyChartText);
    return parts;
  }
  const double total = chart.sum(0);
  for (const ChartSlot& slot : chart.pageSlots()) {
    platform::AccessibleText line(AccessibleRole::ListItem,
                                  slot.label + ", " + chart.valueText(slot.value, total));
    line.number = slot.value;
    line.maximum = total;
    parts.push_back(std::move(line));
  }
  parts.emplace_back(AccessibleRole::Text, chart.totalLabel() + " " + chart.totalText());
  return parts;
}

}  // namespace reports
