#pragma once
// A whole book as CSV: a header row of the column names, then one row per entry in book order.
#include <string>
#include <string_view>

#include "books_cli/book_columns.h"
#include "books_cli/csv_writer.h"
#include "books_cli/field_text.h"
#include "core/record_collection.h"

namespace books_cli {

// How an export is written; by default the plain form, the same in every locale.
struct ExportForm {
  CsvForm csv;
  CellForms cells;
};

// The form that a spreadsheet under a locale with the decimal mark `decimalMark` reads as it
// opens the file, every amount a number: the byte-order mark, and under a decimal comma the
// amounts with it and a semicolon between fields. Any other mark than a comma writes the point.
ExportForm SpreadsheetExportForm(std::string_view decimalMark);

std::string ExportCsv(const core::RecordCollection& book, const BookColumns& columns,
                      const ExportForm& form = {});
// Appends the CSV field of one stored field text, as ExportCsv writes it.
void AppendExportField(const BookColumn& column, std::string_view stored, std::string& out,
                       const ExportForm& form = {});

}  // namespace books_cli
