#pragma once
// The one way every report leaves the program (the book, a page, the summary):
//
//   reports::ReportPrinter printer;
//   reports::ResetReportFont(printer);                 // the rows print in the report font
//   reports::TableReport report("Printing Summary");   // or a TextReport and its blocks
//   const int w = printer.measuringWithDefaultFont().textExtent("W").width;
//   TheReportSettings().columns = {{"Categories", 12 * w, 24}, ...};
//   report.rows().push_back({...});
//   reports::OutputReport(report, printer, owner);
//
// asks "REPORT TARGET" and prints the report on the printer or writes its text form to the file
// the user names; Cancel outputs nothing. The caller releases the report and the printer.
#include "reports/engine/report.h"
#include "reports/engine/report_printer.h"

namespace platform {
class Window;
}

namespace reports {

// True when the report reached the printer or a file.
bool OutputReport(Report& report, ReportPrinter& printer, platform::Window* owner);

}  // namespace reports
