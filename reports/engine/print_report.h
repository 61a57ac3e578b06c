#pragma once
// Printing a report on a ReportPrinter.
#include "reports/engine/report.h"
#include "reports/engine/report_printer.h"

namespace platform {
class Window;
}

namespace reports {

// Measures the report with the report font, prepares its pages and prints them all as one job
// named by the report's title, `owner` disabled meanwhile; then the report's end of printing (a
// table report releases the column list). A job that fails or is cancelled is reported by the
// printing layer ("Print Error"); true when every page was printed.
bool PrintReport(Report& report, ReportPrinter& printer, platform::Window* owner);

}  // namespace reports
