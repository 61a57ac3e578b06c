/*
 * Asks for a target and passes the report to the printer or the file writer, whose result it
 * returns; an empty file name gives false.
 */
#include "reports/engine/output_report.h"

#include "reports/engine/print_report.h"
#include "reports/engine/report_file.h"
#include "reports/engine/report_target.h"

namespace reports {

bool OutputReport(Report& report, ReportPrinter& printer, platform::Window* owner) {
  const ReportTarget target = ChooseTarget(owner);
  if (!target.toFile) return PrintReport(report, printer, owner);
  return WriteReportFile(report, target.fileName, owner);
}

}  // namespace reports
