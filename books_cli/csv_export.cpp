#include "books_cli/csv_export.h"

namespace books_cli {
namespace {

// Room for a row's separators, its line end and a few quotes and apostrophes.
constexpr std::size_t kRowOverhead = 32;

// About the size of the CSV form, so that it is built without moving: the stored texts grow only
// by the characters outside ASCII and by quotes. The texts are read where they lie, so that no
// entry is taken apart for its export.
std::size_t ExpectedSize(const core::RecordCollection& book, const BookColumns& columns) {
  std::size_t bytes = kRowOverhead;
  for (const BookColumn& column : columns) bytes += column.name.size() + 1;
  for (int i = 0; i < book.count(); ++i) {
    const core::BookRecord& entry = book.record(i);
    bytes += kRowOverhead;
    for (const BookColumn& column : columns) bytes += entry.text(column.field).size();
  }
  return bytes + bytes / 16;
}

constexpr std::string_view kDecimalComma = ",";

}  // namespace

ExportForm SpreadsheetExportForm(std::string_view decimalMark) {
  const bool comma = decimalMark == kDecimalComma;
  ExportForm form;
  form.csv = {.separator = comma ? kCsvSemicolon : kCsvSeparator, .forSpreadsheet = true};
  form.cells.decimalComma = comma;
  return form;
}

void AppendExportField(const BookColumn& column, std::string_view stored, std::string& out,
                       const ExportForm& form) {
  const std::size_t start = out.size();
  const ExportedCell cell = AppendExportText(column, stored, out, form.cells);
  // A number needs quotes only for a decimal comma: no form quotes a digit, a sign or a point.
  if (cell == ExportedCell::Number && !form.cells.decimalComma) return;
  QuoteFieldAt(
      out, start, form.csv,
      cell == ExportedCell::AsStored ? FieldLineBreaks::AsTheyAre : FieldLineBreaks::AsLineFeeds);
}

std::string ExportCsv(const core::RecordCollection& book, const BookColumns& columns,
                      const ExportForm& form) {
  std::string out;
  out.reserve(ExpectedSize(book, columns));
  if (form.csv.forSpreadsheet) out += kUtf8ByteOrderMark;
  std::vector<std::string> names;
  for (const BookColumn& column : columns) names.push_back(column.name);
  AppendCsvRow(out, names, form.csv);
  for (int i = 0; i < book.count(); ++i) {
    const core::BookRecord& entry = book.record(i);
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (c > 0) out += form.csv.separator;
      AppendExportField(columns[c], entry.text(columns[c].field), out, form);
    }
    out += kCsvLineEnd;
  }
  return out;
}

}  // namespace books_cli
