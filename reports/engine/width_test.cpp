/*
 * Builds the shared column list and checks it in the same pass, adding up the widths as columns
 * are appended. The old list is dropped before measuring, so a refusal leaves the list empty.
 */
#include "reports/engine/width_test.h"

#include "reports/engine/line_style.h"
#include "reports/engine/report_messages.h"
#include "reports/engine/report_settings.h"

namespace reports {

bool WidthTest(ReportPrinter& printer, const ReportLayout& layout, const std::vector<int>& fields,
               platform::Window* owner) {
  ColumnList& columns = TheReportSettings().columns;
  columns.clear();
  const int cell = printer.measuringWithReportFont().textExtent("W").width;
  const int pageWidth = printer.pageWidth();
  int sum = 0;
  for (int i : fields) {
    const ReportField& field = layout.fields[static_cast<std::size_t>(i)];
    // The code on the date's title makes the whole header row italic and underlined.
    const std::string title =
        i == 0 ? std::string(1, kItalicUnderlined) + field.reportName : field.reportName;
    // With a cell of 12, a field of 10 cells becomes a column 120 wide.
    columns.push_back({title, field.widthCells * cell, 2 * field.widthCells});
    sum += columns.back().width;
    // A sum equal to the page width passes, and a page width of zero or less switches this check
    // off.
    if (sum > pageWidth && pageWidth > 0) {
      RefuseOptions(owner, kReportTooWide);
      columns.clear();
      return false;
    }
  }
  // Reached with an empty field list too, since the loop then adds nothing.
  if (sum == 0) {
    RefuseOptions(owner, kSelectOneField);
    columns.clear();
    return false;
  }
  return true;
}

}  // namespace reports
