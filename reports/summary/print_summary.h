#pragma once
// Print Summary: the summary table as a table report in the default report font, to the printer
// or to a text file as the user chooses.
#include <string>

#include "reports/summary/summary_table.h"

namespace platform {
class Window;
}

namespace reports {

inline constexpr const char* kSummaryReportTitle = "Printing Summary";

// The report's key column is titled `keyTitle`; `owner` owns the dialogs and the print job.
void PrintSummary(const SummaryTable& table, const std::string& keyTitle, platform::Window* owner);

}  // namespace reports
