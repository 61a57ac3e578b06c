#pragma once
// A report of rows of cells under the column titles of the global column list; the header row
// stands at the top of every page. Printing it or writing it to a file releases the column list.
#include <vector>

#include "reports/engine/report.h"
#include "reports/engine/report_column.h"
#include "reports/engine/report_lines.h"

namespace reports {

// The text form of a table written as its rows come: the header line first, then each row.
class TableTextForm {
 public:
  TableTextForm(TextFormWriter& writer, const ColumnList& columns);
  void row(const ReportRow& cells);

 private:
  TextFormWriter& writer_;
  const ColumnList& columns_;
};

class TableReport : public Report {
 public:
  explicit TableReport(std::string title) : Report(std::move(title)) {}

  std::vector<ReportRow>& rows() { return rows_; }
  const std::vector<ReportRow>& rows() const { return rows_; }

  int pageCount() const override;
  void drawPage(platform::DrawingContext& dc, int page) const override;
  void endPrinting() override;
  // The header line, then one line per row, each cell padded to its column's text width.
  bool writeTextForm(TextOutput& out) override;

 protected:
  int reservedLines() const override { return 1; }

 private:
  void drawRow(platform::DrawingContext& dc, const ReportRow& cells, int y) const;

  std::vector<ReportRow> rows_;
};

}  // namespace reports
