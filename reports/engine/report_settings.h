#pragma once
// The reports' part of the program-wide state (core/program_state.h): the program's report layout,
// the print options with the grouping and order beside them, the portrait flag, the report font
// and the column list of the next table report.
#include <vector>

#include "reports/engine/print_options.h"
#include "reports/engine/report_column.h"
#include "reports/engine/report_font.h"
#include "reports/engine/report_layout.h"

namespace reports {

constexpr int kNoGrouping = -1;

struct ReportSettings {
  ReportLayout layout;
  PrintOptions options;
  int groupField = kNoGrouping;
  int orderField = 0;
  // Set from the options after OK; at start every field of the layout.
  std::vector<int> printableFields;
  bool pageBreak = false;
  bool portrait = true;
  ReportFontDescription font = DefaultReportFont(1, 1);
  // From the width test (or the summary) until a table report is printed or written.
  ColumnList columns;
};

// This part inside the program's one owner of its state.
ReportSettings& TheReportSettings();
// The program's layout with the built-in options: every field printable.
void StartReports(const ReportLayout& layout);
// Everything but the program's layout back to how StartReports left it.
void ResetReportSettings();
// Options handed back by "PRINT OPTIONS" become the global ones, with their printable fields.
void AdoptPrintOptions(const PrintOptions& chosen);

}  // namespace reports
