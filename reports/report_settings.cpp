#include "reports/report_settings.h"

namespace reports {
namespace {

ReportSettings settings;

}  // namespace

ReportSettings& TheReportSettings() {
  return settings;
}

void ResetReportSettings() {
  settings = ReportSettings{};
}

}  // namespace reports
