#pragma once
// Printing what one page of the detail spread shows, typed text included: the texts of its
// fields as the page shows them.
#include <memory>
#include <string>
#include <vector>

#include "reports/engine/report.h"
#include "reports/engine/report_printer.h"

namespace platform {
class Window;
}

namespace reports {

// The report of one page under the global print options: `texts` are the page's field texts in
// field order, as the page shows them (the date in its display form).
std::unique_ptr<Report> BuildPageReport(const std::vector<std::string>& texts,
                                        ReportPrinter& printer);

// "PRINT OPTIONS" in page mode, then the page to the target the user picks.
void PrintPage(platform::Window* owner, const std::vector<std::string>& texts);

}  // namespace reports
