/*
 * Takes a report through measuring, page preparation and the print job, in that order.
 */
#include "reports/engine/print_report.h"

namespace reports {

bool PrintReport(Report& report, ReportPrinter& printer, platform::Window* owner) {
  report.measure(printer.measuringWithReportFont(), printer.pageHeight());
  report.preparePages();
  const platform::PrintFailure failure = platform::RunPrintJob(
      printer.device(), report.title(), owner, report.pageCount(),
      [&report](platform::DrawingContext& dc, int page) { report.drawPage(dc, page); });
  // Reached whatever the job returned, so a failed or cancelled print ends the report too.
  report.endPrinting();
  return failure == platform::PrintFailure::None;
}

}  // namespace reports
