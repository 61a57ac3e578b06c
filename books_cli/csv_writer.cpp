#include "books_cli/csv_writer.h"

#include "books_cli/byte_set.h"

namespace books_cli {
namespace {

constexpr ByteSet kQuotedCharacters{",\"\r\n"};
constexpr BasicByteSet<6> kQuotedForSpreadsheet{",;\t\"\r\n"};
constexpr ByteSet kEscapedCharacters{"\"\r"};
constexpr ByteSet kEscapedQuote{"\""};

// Whether the field that `text` holds from `start` on needs quotes. Inline: it is on the path
// of every field of an export.
inline bool NeedsQuotes(std::string_view text, std::size_t start, const CsvForm& form) {
  if (!form.forSpreadsheet && form.separator == kCsvSeparator)
    return kQuotedCharacters.find(text, start) != text.size();
  return kQuotedForSpreadsheet.find(text, start) != text.size();
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view field, const CsvForm& form,
                    FieldLineBreaks breaks) {
  if (!NeedsQuotes(field, 0, form)) {
    out.append(field);
    return;
  }
  out += '"';
  const ByteSet& escaped =
      breaks == FieldLineBreaks::AsLineFeeds ? kEscapedCharacters : kEscapedQuote;
  // Runs without a quote (or a CR, when line breaks become LF) are copied whole.
  for (std::size_t i = 0; i < field.size();) {
    const std::size_t stop = escaped.find(field, i);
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

void QuoteFieldAt(std::string& out, std::size_t start, const CsvForm& form,
                  FieldLineBreaks breaks) {
  if (!NeedsQuotes(out, start, form)) return;
  const std::string field = out.substr(start);
  out.resize(start);
  AppendCsvField(out, field, form, breaks);
}

void AppendCsvRow(std::string& out, const std::vector<std::string>& fields, const CsvForm& form) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += form.separator;
    AppendCsvField(out, fields[i], form);
  }
  out += kCsvLineEnd;
}

}  // namespace books_cli
