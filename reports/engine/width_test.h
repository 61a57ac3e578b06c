#pragma once
// The width test of a columns report: the column list made for the wanted fields and measured
// against the printable width of the page.
#include <vector>

#include "reports/engine/report_layout.h"
#include "reports/engine/report_printer.h"

namespace platform {
class Window;
}

namespace reports {

inline constexpr const char* kReportTooWide =
    "Report too Wide! Select less columns, choose smaller font, or switch to Landscape.";
inline constexpr const char* kSelectOneField = "Please, select at least one field.";

// Makes the global column list of `fields` (field indices in order) in the report font. A list
// wider than the page (the gaps not counted), or one of no width, is refused with its message and
// released; true when it is kept for the next columns report.
bool WidthTest(ReportPrinter& printer, const ReportLayout& layout, const std::vector<int>& fields,
               platform::Window* owner);

}  // namespace reports
