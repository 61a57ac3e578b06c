#include "reports/summary/print_summary.h"

#include "reports/engine/output_report.h"
#include "reports/engine/report_printer.h"
#include "reports/engine/report_settings.h"
#include "reports/engine/table_report.h"

namespace reports {

namespace {

struct SummaryColumn {
  std::string title;
  int cells;
};

// The columns in character cells of the printer's own font (the report font is not selected for
// this measurement); in a text file a column is twice its cells wide.
void SetSummaryColumns(ReportPrinter& printer, const std::string& keyTitle) {
  const int cell = printer.measuringWithDefaultFont().textExtent("W").width;
  ColumnList& columns = TheReportSettings().columns;
  columns.clear();
  for (const SummaryColumn& c : {SummaryColumn{keyTitle, 12}, SummaryColumn{"Count", 6},
                                 SummaryColumn{"Total", 6}, SummaryColumn{"Percent", 6}}) {
    columns.push_back({c.title, c.cells * cell, 2 * c.cells});
  }
}

}  // namespace

void PrintSummary(const SummaryTable& table, const std::string& keyTitle, platform::Window* owner) {
  ReportPrinter printer;
  // The summary always prints in the default font, which stays the report font afterwards.
  ResetReportFont(printer);
  SetSummaryColumns(printer, keyTitle);
  TableReport report(kSummaryReportTitle);
  for (const auto& line : table) {
    report.rows().push_back({line->key, line->countText, line->sumText, line->percentText});
  }
  report.rows().push_back({" "});
  report.rows().push_back({"   Count:", table.totalCountText(), "Total:", table.totalSumText()});
  OutputReport(report, printer, owner);
  // A report that went nowhere leaves no column list behind for the next one.
  TheReportSettings().columns.clear();
}

}  // namespace reports
