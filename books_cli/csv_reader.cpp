#include "books_cli/csv_reader.h"

namespace books_cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The separator of the first row: a semicolon when it has more of them than commas outside
// quotes (a spreadsheet saving with a decimal comma separates so), otherwise a comma.
char SeparatorOf(std::string_view text) {
  int commas = 0;
  int semicolons = 0;
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') break;
    if (c == ',') ++commas;
    if (c == ';') ++semicolons;
  }
  return semicolons > commas ? ';' : ',';
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text), separator_(SeparatorOf(text)) {}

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
    if (peek() == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
  }

  void readRow() {
    CsvRow row{line_, {}};
    if (atLineEnd()) {  // a wholly empty line
      skipLineEnd();
      return;
    }
    for (;;) {
      std::string field;
      if (!readField(field)) return;
      row.fields.push_back(std::move(field));
      if (atEnd()) break;
      if (atLineEnd()) {
        skipLineEnd();
        break;
      }
      ++pos_;  // the separator
      if (atEnd()) {
        row.fields.emplace_back();
        break;
      }
    }
    table_.rows.push_back(std::move(row));
  }

  bool readField(std::string& field) {
    if (!atEnd() && peek() == '"') return readQuoted(field);
    while (!atEnd() && peek() != separator_ && !atLineEnd()) field += text_[pos_++];
    return true;
  }

  bool readQuoted(std::string& field) {
    const int start = line_;
    ++pos_;
    for (;;) {
      if (atEnd()) return fail(start, "a quoted field is not closed");
      const char c = peek();
      if (c == '"') {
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
      if (c == '\r' || c == '\n') {
        skipLineEnd();
        field += "\r\n";
        continue;
      }
      field += c;
      ++pos_;
    }
  }

  bool fail(int line, const char* reason) {
    table_.error = reason;
    table_.errorLine = line;
    return false;
  }

  std::string_view text_;
  char separator_;
  std::size_t pos_ = 0;
  int line_ = 1;
  CsvTable table_;
};

// The first line that holds a NUL byte or a byte that is not part of a UTF-8 character, with
// the fault; none when every line is text.
bool FindFirstFault(std::string_view text, CsvTable& table) {
  int line = 1;
  for (std::size_t i = 0; i < text.size();) {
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
      table.errorLine = line;
      return true;
    }
    const bool crAlone = lead == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
    if (lead == '\n' || crAlone) ++line;  // lines end as the reader ends them
    i += static_cast<std::size_t>(length);
  }
  return false;
}

}  // namespace

CsvTable ReadCsv(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (CsvTable table; FindFirstFault(text, table)) return table;
  return Reader(text).read();
}

}  // namespace books_cli
