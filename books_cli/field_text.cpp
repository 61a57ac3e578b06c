#include "books_cli/field_text.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "books_cli/byte_set.h"
#include "books_cli/digits.h"
#include "books_cli/spreadsheet_text.h"
#include "core/amount_field.h"
#include "core/amount_text.h"
#include "core/object_stream.h"
#include "platform/os/ansi.h"

namespace books_cli {
namespace {

constexpr char kMinus = '-';
constexpr char kDecimalComma = ',';
// The minus sign U+2212, as gnumeric shows a negative number and writes it among the shown values.
constexpr std::string_view kMinusSign = "\xE2\x88\x92";
constexpr int kAmountDecimals = 2;
constexpr BasicByteSet<2> kLineBreaks{"\r\n"};

// The amount without its sign, and whether it had one.
std::string_view Unsigned(std::string_view amount, bool& negative) {
  negative = amount.starts_with(kMinus);
  return negative ? amount.substr(1) : amount;
}

// Appends the amount without its thousands commas.
void AppendWithoutGroups(std::string_view amount, std::string& out) {
  for (std::size_t from = 0;;) {
    const std::size_t comma = amount.find(',', from);
    out.append(amount.substr(from, comma - from));
    if (comma == std::string_view::npos) return;
    from = comma + 1;
  }
}

// Appends a stored amount without its thousands commas (its sign kept) when it is a plain
// number; otherwise false, and nothing is appended.
bool AppendPlainAmount(std::string_view stored, std::string& out) {
  bool negative = false;
  const std::string_view number = Unsigned(stored, negative);
  std::size_t whole = 0;  // digits before the point
  bool point = false;
  for (char c : number) {
    if (c == ',') continue;
    if (c == '.' && !point) {
      point = true;
    } else if (!IsDigit(c)) {
      return false;
    } else if (!point) {
      ++whole;
    }
  }
  if (whole == 0) return false;
  if (negative) out += kMinus;
  AppendWithoutGroups(number, out);
  return true;
}

// The date of a cell in one of the import's forms; `given` is the cell as the messages show it.
bool ImportDate(std::string_view cell, const std::string& given, const DateForms& forms,
                std::string& stored, std::string& reason) {
  const std::string shown = "the date " + ShownCell(TrimSpaces(given));
  switch (ReadDate(cell, forms, stored)) {
    case DateReading::Read:
      return true;
    case DateReading::NotADate:
      reason = shown + " is not a date in the form " + FormsName(forms);
      break;
    case DateReading::TwoDigitYear:
      reason = shown + " has a two-digit year; write the year with four digits";
      break;
    case DateReading::TwoWays:
      reason = shown + " could be read two ways: as " + FormsName(forms);
      break;
  }
  return false;
}

// The whole part with `group` between groups of three digits, or none at all.
bool UngroupedWhole(const std::string& whole, char group, std::string& digits) {
  digits.clear();
  if (whole.find(group) == std::string::npos) {
    digits = whole;
    return IsDigits(digits);
  }
  std::size_t start = 0;
  for (std::size_t end; (end = whole.find(group, start)) != std::string::npos; start = end + 1) {
    const std::string part = whole.substr(start, end - start);
    // The first group may have one to three digits, every later one exactly three: 12,345 gives
    // 12345, while 12,34 is refused at the last group. A leading separator leaves an empty part,
    // which IsDigits refuses. After a refusal `digits` may hold a partial result.
    if (!IsDigits(part) || (start > 0 && part.size() != 3) || part.size() > 3) return false;
    digits += part;
  }
  const std::string last = whole.substr(start);
  digits += last;
  return last.size() == 3 && IsDigits(last);
}

// A number with a decimal point or a decimal comma, and a minus sign where the book's amount
// text has one. With both marks, the later one is the decimal mark and the other groups
// thousands; with one of them alone followed by exactly three digits (1,234 or 1.234) it could be
// either, and is refused. Under a decimal comma (`forms`) the comma alone is the decimal mark.
bool ImportAmount(const BookColumn& column, const std::string& cell, const std::string& given,
                  const CellForms& forms, std::string& stored, std::string& reason) {
  // The cell as the messages show it, made only for a message.
  const auto shown = [&] { return ShownCell(TrimSpaces(given)); };
  const auto notAnAmount = [&] {
    reason = column.name + " " + shown() + " is not an amount such as 1234.50";
    return false;
  };
  bool negative = false;
  const std::string number(Unsigned(cell, negative));
  const std::size_t mark = number.find_last_of(".,");
  char decimal = '.';
  char group = ',';
  if (forms.decimalComma) {
    decimal = ',';
    group = number.find(' ') != std::string::npos ? ' ' : '.';
  } else if (mark != std::string::npos) {
    const char other = number[mark] == '.' ? ',' : '.';
    const bool both = number.find(other) != std::string::npos;
    const bool lone = number.find(number[mark]) == mark;
    if (both || lone) {
      decimal = number[mark];
    } else {
      decimal = other;  // 1,234,567 or 1.234.567: groups only
    }
    if (!both && lone && number.size() - mark - 1 == 3) {
      reason = column.name + " " + shown() + " is ambiguous: thousands or a decimal mark?";
      return false;
    }
  }
  const std::size_t point = number.find(decimal);
  const std::string fraction = point == std::string::npos ? "" : number.substr(point + 1);
  std::string digits;
  if (!forms.decimalComma) group = decimal == '.' ? ',' : '.';
  if (!UngroupedWhole(number.substr(0, point), group, digits)) return notAnAmount();
  if (!fraction.empty() && !IsDigits(fraction)) return notAnAmount();
  if (fraction.size() > kAmountDecimals) {
    reason = column.name + " " + shown() + " has more than two decimals";
    return false;
  }
  stored = digits + "." + fraction;
  if (!core::AmountFieldValid(stored)) {
    const std::string least = negative ? "-" + std::to_string(core::kAmountFieldMax)
                                       : std::to_string(core::kAmountFieldMin);
    reason = column.name + " " + shown() + " is not in the range " + least + " to " +
             std::to_string(core::kAmountFieldMax);
    return false;
  }
  if (negative) stored.insert(stored.begin(), kMinus);
  core::FormatAmount(stored);
  return true;
}

// Whether the amount is as FormatAmount writes one in the field's range: a sign, digits in groups
// of three (no leading zero) up to 999999, a point and two decimals.
bool IsFormattedAmount(std::string_view amount) {
  constexpr std::size_t kGroup = 3;
  if (amount.starts_with(kMinus)) amount.remove_prefix(1);
  if (amount.size() < kAmountDecimals + 2) return false;
  const std::size_t point = amount.size() - kAmountDecimals - 1;
  if (amount[point] != '.' || !IsDigits(amount.substr(point + 1))) return false;
  std::string_view whole = amount.substr(0, point);
  if (whole.size() > 1 && whole[0] == '0') return false;
  // The thousands, when there are any, before a comma and the last three digits.
  if (whole.size() > kGroup + 1 && whole[whole.size() - kGroup - 1] == ',') {
    if (!IsDigits(whole.substr(whole.size() - kGroup))) return false;
    whole.remove_suffix(kGroup + 1);
  }
  return whole.size() <= kGroup && IsDigits(whole);
}

// Whether the text has a line break other than CR LF: a CR or an LF alone.
bool HasLoneLineBreak(std::string_view text) {
  for (std::size_t at = kLineBreaks.find(text); at < text.size(); at = kLineBreaks.find(text, at)) {
    if (text[at] == '\n' || at + 1 == text.size() || text[at + 1] != '\n') return true;
    at += 2;
  }
  return false;
}

// The text with each of its line breaks (CR LF, CR or LF) as CR LF, the books' own.
std::string WithBookLineBreaks(std::string_view text) {
  std::size_t at = kLineBreaks.find(text);
  std::string lines(text.substr(0, at));
  while (at < text.size()) {
    lines += "\r\n";
    at += text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
    const std::size_t next = kLineBreaks.find(text, at);
    lines.append(text.substr(at, next - at));
    at = next;
  }
  return lines;
}

// Whether the ordinary cell of a multi-line text with a line break, its line breaks written as
// LF, would read as the marked cell of another text: it begins with two apostrophes, or with one
// before a formula's start ("'=x" is written "''=x").
bool ReadsAsMarked(std::string_view text) {
  return text.starts_with(kAsStoredMark) &&
         (text.substr(1).starts_with(kAsStoredMark) || NeedsGuard(text)) &&
         kLineBreaks.find(text) != text.size();
}

// Whether the stored text comes back as it is from the cell that the export writes for it, read
// as an unmarked cell is read. Texts with their line breaks in CSV's own spelling: every line
// break comes back as CR LF, so a text with a CR or an LF alone does not.
bool ReadsBackAsStored(const BookColumn& column, std::string_view stored) {
  if (stored.empty()) return true;
  switch (column.kind) {
    case ColumnKind::Total:
      return true;  // recomputed, never read
    case ColumnKind::Date:
      return IsStoredDate(stored);
    case ColumnKind::Amount: {
      if (IsFormattedAmount(stored)) return true;  // as every amount the window stores
      std::string plain;
      std::string back;
      std::string reason;
      return AppendPlainAmount(stored, plain) &&
             ImportAmount(column, plain, plain, {}, back, reason) && back == stored;
    }
    case ColumnKind::Text:
      return static_cast<int>(stored.size()) <= column.limit &&
             (column.multiLine ? !HasLoneLineBreak(stored) && !ReadsAsMarked(stored)
                               : kLineBreaks.find(stored) == stored.size());
  }
  return true;
}

// Whether a marked cell of this text has two marks: a date or an amount that begins as a formula
// does, so that one mark alone stays what it has been, a formula's guard before a value that is
// checked ("'-5"); a multi-line text with a CR or an LF alone, as one mark before it could be a
// formula's guard before an ordinary text, its line breaks written as LF ("'-a\nb"). Any other
// text has one mark, as its guard is one apostrophe more.
bool MarkedTwice(const BookColumn& column, std::string_view text) {
  if (column.kind == ColumnKind::Text) return column.multiLine && HasLoneLineBreak(text);
  return NeedsGuard(text);
}

// The text after the marks of a cell that the export may have marked, or none for a cell that
// is checked.
std::optional<std::string_view> AfterMarks(const BookColumn& column, std::string_view cell) {
  if (column.kind == ColumnKind::Total || !cell.starts_with(kAsStoredMark)) return std::nullopt;
  const std::string_view rest = cell.substr(1);
  if (!MarkedTwice(column, rest)) return rest;
  if (rest.starts_with(kAsStoredMark)) return rest.substr(1);
  return std::nullopt;
}

// The cell of a date or an amount in the form in which the entry pages store it, written at once
// (it comes back as it is, and needs no guard): a day as yyyy-mm-dd, an amount without its
// groups. False, with nothing written, for any other text.
bool AppendStoredForm(const BookColumn& column, std::string_view stored, std::string& out,
                      const CellForms& forms) {
  switch (column.kind) {
    case ColumnKind::Date: {
      if (!IsStoredDate(stored)) return false;
      const std::size_t start = out.size();
      out.append(stored);
      std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
                   kStoredDateSeparator, kIsoDateSeparator);
      return true;
    }
    case ColumnKind::Amount:
    case ColumnKind::Total:
      if (!IsFormattedAmount(stored)) return false;
      AppendWithoutGroups(stored, out);
      if (forms.decimalComma) out[out.size() - kAmountDecimals - 1] = kDecimalComma;
      return true;
    case ColumnKind::Text:
      break;
  }
  return false;
}

// A marked cell's text as the book holds it, unchecked but for what the data file can hold.
bool TakeAsStored(const BookColumn& column, std::string&& text, std::string& stored,
                  std::string& reason) {
  if (text.size() > core::kMostStr16Length) {
    reason = column.name + " is longer than the book can hold (" +
             std::to_string(core::kMostStr16Length) + " characters)";
    return false;
  }
  stored = std::move(text);
  return true;
}

}  // namespace

std::string ShownCell(const std::string& cell) {
  constexpr std::size_t kMostShown = 40;
  // The limit counts bytes of the cell before the escapes are put in. If a two-byte character
  // fills bytes 39 and 40 (from 0), `end` goes back to 39 and the whole character is left out.
  std::size_t end = std::min(cell.size(), kMostShown);
  // Never inside a character: back to the first byte of the one that goes on past the end.
  while (end > 0 && end < cell.size() && (static_cast<unsigned char>(cell[end]) & 0xC0) == 0x80)
    --end;
  std::string shown;
  for (char c : cell.substr(0, end)) {
    if (c == '\r') {
      shown += "\\r";
    } else if (c == '\n') {
      shown += "\\n";
    } else {
      // Without the cast, bytes of UTF-8 characters could compare as negative where char is
      // signed, and would be shown as "?".
      shown += static_cast<unsigned char>(c) < ' ' ? '?' : c;
    }
  }
  return end < cell.size() ? shown + "..." : shown;
}

std::string TrimSpaces(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Nothing but spaces, or nothing at all: substr would throw if given npos as its start.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

ExportedCell AppendExportText(const BookColumn& column, std::string_view stored, std::string& out,
                              const CellForms& forms) {
  if (AppendStoredForm(column, stored, out, forms)) return ExportedCell::Number;
  if (!ReadsBackAsStored(column, stored)) {
    out += kAsStoredMark;
    if (MarkedTwice(column, stored)) out += kAsStoredMark;
    platform::AppendAnsiAsUtf8(stored, out);
    return ExportedCell::AsStored;
  }
  std::string date;
  std::string_view text = stored;
  switch (column.kind) {
    case ColumnKind::Date:
      date.assign(stored);
      std::replace(date.begin(), date.end(), kStoredDateSeparator, kIsoDateSeparator);
      text = date;
      break;
    case ColumnKind::Amount:
    case ColumnKind::Total:
      // A number is written as one, its sign too; any other text is a text cell.
      if (const std::size_t start = out.size(); AppendPlainAmount(stored, out)) {
        if (forms.decimalComma) std::replace(out.begin() + start, out.end(), '.', kDecimalComma);
        return ExportedCell::Text;
      }
      break;
    case ColumnKind::Text:
      break;
  }
  // The marks of a formula are ASCII, so the stored text tells as well as its UTF-8 form.
  if (NeedsGuard(text)) out += kFormulaGuard;
  platform::AppendAnsiAsUtf8(text, out);
  return ExportedCell::Text;
}

std::string ExportText(const BookColumn& column, const std::string& stored) {
  std::string text;
  AppendExportText(column, stored, text);
  return text;
}

bool ImportText(const BookColumn& column, const std::string& cell, std::string& stored,
                std::string& reason, const CellForms& forms) {
  stored.clear();
  std::string ansi;
  ansi.reserve(cell.size());
  const auto cannotKeep = [&] {
    reason = column.name + " holds a character that the book cannot keep";
    return false;
  };
  // A marked cell whose text the export would mark is the field's text; any other is checked.
  if (const std::optional<std::string_view> marked = AfterMarks(column, cell)) {
    if (!platform::AppendUtf8AsAnsi(*marked, ansi)) return cannotKeep();
    if (!ReadsBackAsStored(column, ansi))
      return TakeAsStored(column, std::move(ansi), stored, reason);
    ansi.clear();
  }
  // Any other cell is read with its line breaks as the book's own.
  std::string withBookLineBreaks;
  const std::string& checked =
      HasLoneLineBreak(cell) ? (withBookLineBreaks = WithBookLineBreaks(cell)) : cell;
  std::string_view text = UnguardedText(checked);
  std::string signedAmount;  // an amount led by the minus sign, with the book's minus instead
  if (const std::size_t first = text.find_first_not_of(' ');
      column.kind == ColumnKind::Amount && first != std::string_view::npos &&
      text.substr(first).starts_with(kMinusSign)) {
    signedAmount = std::string(text.substr(0, first)) + kMinus +
                   std::string(text.substr(first + kMinusSign.size()));
    text = signedAmount;
  }
  if (!platform::AppendUtf8AsAnsi(text, ansi)) return cannotKeep();
  switch (column.kind) {
    case ColumnKind::Total:
      return true;  // recomputed
    case ColumnKind::Date:
      ansi = TrimSpaces(ansi);
      return ansi.empty() || ImportDate(ansi, checked, forms.dates, stored, reason);
    case ColumnKind::Amount:
      ansi = TrimSpaces(ansi);
      return ansi.empty() || ImportAmount(column, ansi, checked, forms, stored, reason);
    case ColumnKind::Text:
      if (!column.multiLine && ansi.find_first_of("\r\n") != std::string::npos) {
        reason = column.name + " cannot hold a line break";
        return false;
      }
      break;
  }
  if (static_cast<int>(ansi.size()) > column.limit) {
    reason = column.name + " is longer than " + std::to_string(column.limit) + " characters";
    return false;
  }
  stored = std::move(ansi);
  return true;
}

}  // namespace books_cli
