#include "reports/charts/chart_types.h"

#include "core/type_registry.h"
#include "reports/charts/bar_chart.h"
#include "reports/charts/pie_chart.h"

namespace reports {
namespace {
template <typename T>
std::unique_ptr<core::Streamable> Create() {
  return std::make_unique<T>();
}
}  // namespace

// The base chart and the two spare bar kinds carry the same fields as a bar chart and read as one.
void RegisterChartTypes() {
  if (core::IsRegistered(kChartItemType)) return;
  core::RegisterType(kChartItemType, Create<ChartItem>);
  core::RegisterType(kChartItemListType, Create<ChartItemList>);
  core::RegisterType(kChartType, Create<BarChart>);
  for (std::uint16_t spare : kSpareBarChartTypes) core::RegisterType(spare, Create<BarChart>);
  core::RegisterType(kBarChartType, Create<BarChart>);
  core::RegisterType(kPieChartType, Create<PieChart>);
}

}  // namespace reports
