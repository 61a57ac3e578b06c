#include "books_cli/csv_reader.h"

#include <cstdint>
#include <cstring>

#include "books_cli/byte_set.h"
#include "books_cli/csv_writer.h"

namespace books_cli {
namespace {

// The separator of the first row: a semicolon when it has more of them than commas outside
// quotes (a spreadsheet saving with a decimal comma separates so), otherwise a comma.
char SeparatorOf(std::string_view text) {
  int commas = 0;
  int semicolons = 0;
  bool quoted = false;
  for (char c : text) {
    // A doubled quote flips this twice and so changes nothing.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') break;
    if (c == ',') ++commas;
    if (c == ';') ++semicolons;
  }
  // "a;b;c,d" has two semicolons to one comma and gives a semicolon; a tie gives a comma.
  return semicolons > commas ? ';' : ',';
}

class Reader {
 public:
  explicit Reader(std::string_view text)
      : text_(text),
        separator_(SeparatorOf(text)),
        fieldEnds_(std::string{separator_, '\r', '\n'}) {}

  // Moves the table out, so a Reader serves for one call.
  CsvTable read() {
    while (pos_ < text_.size() && table_.error.empty()) readRow();
    return std::move(table_);
  }

 private:
  bool atEnd() const { return pos_ >= text_.size(); }
  char peek() const { return text_[pos_]; }
  bool atLineEnd() const { return peek() == '\n' || peek() == '\r'; }

  // Steps over CR LF, LF or CR.
  void skipLineEnd() {
    // CR LF must count as one line, or the line numbers in faults would run ahead.
    if (peek() == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
  }

  void readRow() {
    CsvRow row{line_, {}};
    // Adds no row, but the line is still counted.
    if (atLineEnd()) {  // a wholly empty line
      skipLineEnd();
      return;
    }
    for (;;) {
      std::string field;
      // The unfinished row is dropped; the error now set ends the loop in read().
      if (!readField(field)) return;
      row.fields.push_back(std::move(field));
      if (atEnd()) break;
      if (atLineEnd()) {
        skipLineEnd();
        break;
      }
      ++pos_;  // the separator
      // "a," at the end of the text is two fields, the second empty.
      if (atEnd()) {
        row.fields.emplace_back();
        break;
      }
    }
    table_.rows.push_back(std::move(row));
  }

  bool readField(std::string& field) {
    if (!atEnd() && peek() == '"') return readQuoted(field);
    const std::size_t end = fieldEnds_.find(text_, pos_);
    field.assign(text_.substr(pos_, end - pos_));
    pos_ = end;
    return true;
  }

  bool readQuoted(std::string& field) {
    const int start = line_;
    ++pos_;
    for (;;) {
      // A run without a quote or a line break is taken whole.
      const std::size_t stop = kQuotedStops.find(text_, pos_);
      field.append(text_.substr(pos_, stop - pos_));
      pos_ = stop;
      if (atEnd()) return fail(start, "a quoted field is not closed");
      if (peek() == '"') {
        ++pos_;
        if (!atEnd() && peek() == '"') {
          field += '"';
          ++pos_;
          continue;
        }
        if (!atEnd() && peek() != separator_ && !atLineEnd())
          return fail(line_, "a quoted field goes on after its closing quote");
        return true;
      }
      const std::size_t lineBreak = pos_;
      skipLineEnd();
      field.append(text_.substr(lineBreak, pos_ - lineBreak));
    }
  }

  // Returns false so that the field readers can pass it straight on.
  bool fail(int line, const char* reason) {
    table_.error = reason;
    table_.errorLine = line;
    return false;
  }

  // What ends a run inside quotes: a quote or a line break.
  static constexpr ByteSet kQuotedStops{"\"\r\n"};

  std::string_view text_;
  char separator_;
  // What ends a field outside quotes: the separator or a line break.
  ByteSet fieldEnds_;
  std::size_t pos_ = 0;
  int line_ = 1;
  CsvTable table_;
};

// The line of position `at`, counted as the reader counts lines: each LF, and each CR that no LF
// follows, ends one.
int LineAt(std::string_view text, std::size_t at) {
  int line = 1;
  for (std::size_t i = 0; i < at; ++i) {
    const bool crAlone = text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
    if (text[i] == '\n' || crAlone) ++line;
  }
  return line;
}

// The length of the run at `i` of ASCII bytes other than NUL, eight bytes at a time.
std::size_t PlainRun(std::string_view text, std::size_t i) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  const std::size_t from = i;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t bytes;
    std::memcpy(&bytes, text.data() + i, 8);
    // A byte above 0x7F, or a zero byte.
    if (((bytes | ((bytes - kOnes) & ~bytes)) & kHighBits) != 0) break;
  }
  while (i < text.size() && text[i] != '\0' && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i - from;
}

// The first line that holds a NUL byte or a byte that is not part of a UTF-8 character, with
// the fault; none when every line is text.
bool FindFirstFault(std::string_view text, CsvTable& table) {
  for (std::size_t i = 0; i < text.size();) {
    i += PlainRun(text, i);
    if (i == text.size()) break;
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80                   ? 1
                       : lead >= 0xF0 && lead < 0xF5 ? 4
                       : lead >= 0xE0                ? 3
                       : lead >= 0xC2                ? 2
                                                     : 0;
    bool utf8 = length != 0 && i + length <= text.size();
    for (int k = 1; utf8 && k < length; ++k) {
      utf8 = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    }
    if (!utf8 || lead == '\0') {
      table.error = utf8 ? "the file holds a NUL byte, which no text of the book can keep"
                         : "the file is not UTF-8 text (save it as UTF-8)";
      table.errorLine = LineAt(text, i);
      return true;
    }
    i += static_cast<std::size_t>(length);
  }
  return false;
}

}  // namespace

CsvTable ReadCsv(std::string_view text) {
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  if (CsvTable table; FindFirstFault(text, table)) return table;
  return Reader(text).read();
}

}  // namespace books_cli
