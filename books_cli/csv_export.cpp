/*
 * Builds the CSV text in memory: header and entries walk `columns` in the same order, so each cell
 * stands under its name.
 */
#include "books_cli/csv_export.h"

#include "books_cli/csv_writer.h"
#include "books_cli/field_text.h"

namespace books_cli {

std::string ExportCsv(const core::RecordCollection& book, const BookColumns& columns) {
  std::string out;
  std::vector<std::string> cells;
  for (const BookColumn& column : columns) cells.push_back(column.name);
  AppendCsvRow(out, cells);
  // A book without entries still gives the header row.
  for (int i = 0; i < book.count(); ++i) {
    const core::BookRecord& entry = book.record(i);
    cells.clear();
    for (const BookColumn& column : columns) {
      cells.push_back(ExportText(column, entry.field(column.field)));
    }
    AppendCsvRow(out, cells);
  }
  return out;
}

}  // namespace books_cli
