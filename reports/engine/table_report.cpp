/*
 * Turns rows of cell texts into drawn pages or lines of a text file, both under the titles of the
 * column list. That list lives in the report settings, not in the report, so it must be filled
 * before either output and is cleared after it. A style code in a row's first cell picks the font
 * when the row is drawn.
 */
#include "reports/engine/table_report.h"

#include <algorithm>

#include "reports/engine/line_style.h"
#include "reports/engine/report_settings.h"

namespace reports {
namespace {

ReportRow Titles(const ColumnList& columns) {
  ReportRow titles;
  for (const ReportColumn& column : columns) titles.push_back(column.title);
  return titles;
}

// The printable characters of `cell`, then spaces until all its characters (codes included)
// reach `textWidth`.
void WritePadded(TextFormWriter& writer, const std::string& cell, int textWidth) {
  writer.printable(cell);
  if (static_cast<int>(cell.size()) < textWidth) {
    writer.spaces(static_cast<std::size_t>(textWidth) - cell.size());
  }
}

void WriteLine(TextFormWriter& writer, const ReportRow& cells, const ColumnList& columns) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // A cell beyond the last column gets width 0 and is written unpadded, whereas drawRow leaves
    // such cells out.
    WritePadded(writer, cells[i], i < columns.size() ? columns[i].textWidth : 0);
  }
  writer.endLine();
}

}  // namespace

TableTextForm::TableTextForm(TextFormWriter& writer, const ColumnList& columns)
    : writer_(writer), columns_(columns) {
  WriteLine(writer_, Titles(columns_), columns_);
}

void TableTextForm::row(const ReportRow& cells) {
  WriteLine(writer_, cells, columns_);
}

int TableReport::pageCount() const {
  return PagesFor(rows_.size(), linesPerPage());
}

void TableReport::drawRow(platform::DrawingContext& dc, const ReportRow& cells, int y) const {
  const ColumnList& columns = TheReportSettings().columns;
  const std::optional<char> code = cells.empty() ? std::nullopt : LineStyleOf(cells[0]);
  dc.setFont(platform::Font(ReportFontRequest(TheReportSettings().font, code.value_or(0))));
  int x = 0;
  for (std::size_t i = 0; i < columns.size() && i < cells.size(); ++i) {
    const int width = columns[i].width;
    const std::string& cell = cells[i];
    const platform::Rect clip{x, y, x + width, y + lineHeight()};
    // The code has already chosen the font, so it is cut from the first cell and not drawn.
    dc.textClipped(clip, {x, y}, i == 0 && code ? cell.substr(1) : cell);
    x += width + kColumnGap;
  }
}

void TableReport::drawPage(platform::DrawingContext& dc, int page) const {
  drawRow(dc, Titles(TheReportSettings().columns), 0);
  const std::size_t perPage = static_cast<std::size_t>(linesPerPage());
  // Pages count from 1. With 40 rows a page and 100 rows, page 3 starts at row 80 and stops at
  // 100.
  const std::size_t first = static_cast<std::size_t>(page - 1) * perPage;
  const std::size_t last = std::min(first + perPage, rows_.size());
  for (std::size_t k = first; k < last; ++k) {
    // The added 1 keeps the top line free for the titles.
    drawRow(dc, rows_[k], static_cast<int>(k - first + 1) * lineHeight());
  }
}

void TableReport::endPrinting() {
  TheReportSettings().columns.clear();
}

bool TableReport::writeTextForm(TextOutput& out) {
  TextFormWriter writer(out);
  TableTextForm form(writer, TheReportSettings().columns);
  for (const ReportRow& row : rows_) form.row(row);
  // Must follow the last row, because `form` refers to the same list that is cleared here. The
  // list is released even when the output failed.
  endPrinting();
  return writer.finish();
}

}  // namespace reports
