/*
 * Keeps one settings object that the reports share, and works out the printable fields anew
 * whenever it replaces the options.
 */
#include "reports/report_settings.h"

namespace reports {
namespace {

ReportSettings settings;

}  // namespace

ReportSettings& TheReportSettings() {
  return settings;
}

void StartReports(const ReportLayout& layout) {
  ReportLayout kept = layout;  // `layout` may be the one being reset
  settings = ReportSettings{};
  settings.layout = std::move(kept);
  // The layout must be back in place by now: on a reset `layout` is settings.layout itself, which
  // the assignment above emptied.
  settings.options = PrintOptions(layout.fieldCount());
  settings.printableFields = settings.options.printableFields();
}

void AdoptPrintOptions(const PrintOptions& chosen) {
  settings.options = chosen;
  settings.printableFields = chosen.printableFields();
}

void ResetReportSettings() {
  StartReports(settings.layout);
}

}  // namespace reports
