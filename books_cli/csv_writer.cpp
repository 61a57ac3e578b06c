#include "books_cli/csv_writer.h"

#include "books_cli/byte_set.h"

namespace books_cli {
namespace {

constexpr ByteSet kQuotedCharacters{",\"\r\n"};
constexpr ByteSet kEscapedCharacters{"\"\r"};

}  // namespace

void AppendCsvField(std::string& out, std::string_view field) {
  if (kQuotedCharacters.find(field) == field.size()) {
    out.append(field);
    return;
  }
  out += '"';
  // Runs without a quote or a CR are copied whole.
  for (std::size_t i = 0; i < field.size();) {
    const std::size_t stop = kEscapedCharacters.find(field, i);
    out.append(field.substr(i, stop - i));
    if (stop == field.size()) break;
    if (field[stop] == '"') {
      out += "\"\"";
      i = stop + 1;
    } else {  // CR or CR LF
      out += kCsvFieldLineBreak;
      i = stop + (stop + 1 < field.size() && field[stop + 1] == '\n' ? 2 : 1);
    }
  }
  out += '"';
}

void QuoteFieldAt(std::string& out, std::size_t start) {
  if (kQuotedCharacters.find(out, start) == out.size()) return;
  const std::string field = out.substr(start);
  out.resize(start);
  AppendCsvField(out, field);
}

void AppendCsvRow(std::string& out, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += kCsvSeparator;
    AppendCsvField(out, fields[i]);
  }
  out += kCsvLineEnd;
}

}  // namespace books_cli
