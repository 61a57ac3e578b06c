#pragma once
// The summary window's template: four columns of the lines, their totals, and the panel of
// graphs and printing.
#include "platform/ui/dialog_template.h"
#include "reports/summary/summary_kind.h"

namespace reports {

namespace summary {
constexpr int Keys = 100;
constexpr int Counts = 101;
constexpr int TotalCount = 102;
constexpr int Percents = 103;
constexpr int Sums = 105;
constexpr int TotalSum = 106;
constexpr int PrintSummary = 287;
constexpr int SortByName = 288;
constexpr int SortByValue = 289;
constexpr int CountChart = 290;
constexpr int SumChart = 291;
}  // namespace summary

platform::DialogTemplate SummaryDialogTemplate(const SummaryKind& kind);

}  // namespace reports
