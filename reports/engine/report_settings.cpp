/*
 * Gives access to the reports' part of the program state and fills it at start, on reset and when
 * print options are adopted. printableFields is derived from the options, so it is refreshed
 * wherever they are replaced.
 */
#include "reports/engine/report_settings.h"

#include "core/program_state.h"

namespace reports {

ReportSettings& TheReportSettings() {
  return core::TheProgramState().part<ReportSettings>();
}

void StartReports(const ReportLayout& layout) {
  ReportLayout kept = layout;  // `layout` may be the one being reset
  ReportSettings& settings = TheReportSettings();
  settings = ReportSettings{};
  settings.layout = std::move(kept);
  // Needs the layout in place first, for its field count.
  settings.options = PrintOptions(settings.layout.fieldCount());
  settings.printableFields = settings.options.printableFields();
}

void AdoptPrintOptions(const PrintOptions& chosen) {
  ReportSettings& settings = TheReportSettings();
  settings.options = chosen;
  settings.printableFields = chosen.printableFields();
}

void ResetReportSettings() {
  StartReports(TheReportSettings().layout);
}

}  // namespace reports
