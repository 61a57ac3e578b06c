#pragma once
// What the reports keep for the whole program run: the portrait flag, the report font and the
// column list of the next table report. Print options live beside them (print_settings.h).
#include "reports/report_column.h"
#include "reports/report_font.h"

namespace reports {

struct ReportSettings {
  bool portrait = true;
  ReportFontDescription font = DefaultReportFont(1, 1);
  // From the width test (or the summary) until a table report is printed or written.
  ColumnList columns;
};

ReportSettings& TheReportSettings();
void ResetReportSettings();

}  // namespace reports
