#pragma once
// Rows of comma-separated values as RFC 4180 writes them: a field that holds a comma, a quote or
// a line break is put in quotes, with its quotes doubled; every row ends with CR LF. A line break
// inside a field (CR LF, CR or LF) is written as LF alone: a spreadsheet that keeps the CR of a
// CR LF as a character would write it back as a second line break. A field that is to come back
// byte for byte keeps its line breaks as they are.
//
// The form for a spreadsheet that opens the file without being told how it is written starts
// with a UTF-8 byte-order mark, separates by a comma or a semicolon, and puts in quotes every
// field that holds a comma, a semicolon or a tab as well: LibreOffice's Text Import dialog
// separates at all three unless the user says otherwise.
#include <string>
#include <string_view>
#include <vector>

namespace books_cli {

inline constexpr const char* kCsvLineEnd = "\r\n";
inline constexpr char kCsvFieldLineBreak = '\n';
inline constexpr char kCsvSeparator = ',';
inline constexpr char kCsvSemicolon = ';';
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

struct CsvForm {
  char separator = kCsvSeparator;  // any other puts every separator in quotes too
  bool forSpreadsheet = false;     // the byte-order mark, and every separator in quotes
};

// How the line breaks inside a field are written.
enum class FieldLineBreaks {
  AsLineFeeds,  // each one, CR LF, CR or LF, as LF
  AsTheyAre,    // byte for byte
};

// Appends one field (UTF-8 text) to `out`, in quotes when it needs them.
void AppendCsvField(std::string& out, std::string_view field, const CsvForm& form = {},
                    FieldLineBreaks breaks = FieldLineBreaks::AsLineFeeds);
// Puts the field that `out` holds from `start` on in quotes when it needs them.
void QuoteFieldAt(std::string& out, std::size_t start, const CsvForm& form = {},
                  FieldLineBreaks breaks = FieldLineBreaks::AsLineFeeds);
// Appends one row of `fields` to `out`.
void AppendCsvRow(std::string& out, const std::vector<std::string>& fields,
                  const CsvForm& form = {});

}  // namespace books_cli
