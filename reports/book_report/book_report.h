#pragma once
// The book report: the entries in view, in the order and grouping of the print options, as one
// report: in rows (each entry a paragraph of field names and texts) or in columns (a table row
// per entry). The book program hands in its entries, its date format and its group headings.
#include <memory>
#include <string>
#include <vector>

#include "core/date_text.h"
#include "core/record_collection.h"
#include "reports/engine/report.h"
#include "reports/engine/report_printer.h"

namespace platform {
class Window;
}

namespace reports {

inline constexpr const char* kBookReportTitle = "Printing Data";
inline constexpr const char* kEmptyGroupHeading = "<EMPTY>";
// A rows report starts a new block (and page) at the first entry after this many lines.
constexpr std::size_t kBlockLineLimit = 5000;

struct BookSource {
  const core::RecordCollection& records;
  core::DateFormat dateFormat;
  // The headings of a grouped report in their order (the expense book: the categories that the
  // display filter lets through); entries without a group come first under "<EMPTY>".
  std::vector<std::string> groups;
  // The single-entry selection: only this entry is printed.
  const core::BookRecord* only = nullptr;
};

// The report of the book under the global print options, measured in the report font.
std::unique_ptr<Report> BuildBookReport(const BookSource& source, ReportPrinter& printer);

// The text form of the same report handed to `out` as it is made: a report in rows is laid out
// and written entry by entry, never held whole. False when the output refused a piece.
bool WriteBookReport(const BookSource& source, ReportPrinter& printer, TextOutput& out);

// The print command: "PRINT OPTIONS", then the report to the target the user picks. Cancel
// prints nothing.
void PrintBook(platform::Window* owner, const BookSource& source);

}  // namespace reports
