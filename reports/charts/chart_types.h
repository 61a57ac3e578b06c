#pragma once
// Registers the stream types of the charts: items, item lists and the chart kinds.

namespace reports {

void RegisterChartTypes();

}  // namespace reports
