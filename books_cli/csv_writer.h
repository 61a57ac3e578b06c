#pragma once
// Rows of comma-separated values as RFC 4180 writes them: a field that holds a comma, a quote or
// a line break is put in quotes, with its quotes doubled; every row ends with CR LF. A line break
// inside a field (CR LF, CR or LF) is written as LF alone: a spreadsheet that keeps the CR of a
// CR LF as a character would write it back as a second line break.
#include <string>
#include <string_view>
#include <vector>

namespace books_cli {

inline constexpr const char* kCsvLineEnd = "\r\n";
inline constexpr char kCsvFieldLineBreak = '\n';
inline constexpr char kCsvSeparator = ',';

// Appends one field (UTF-8 text) to `out`, in quotes when it needs them.
void AppendCsvField(std::string& out, std::string_view field);
// Puts the field that `out` holds from `start` on in quotes when it needs them.
void QuoteFieldAt(std::string& out, std::size_t start);
// Appends one row of `fields` to `out`.
void AppendCsvRow(std::string& out, const std::vector<std::string>& fields);

}  // namespace books_cli
