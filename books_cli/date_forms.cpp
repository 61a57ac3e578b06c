/*
 * Turns a date cell into the stored yyyy/mm/dd text by trying it in up to three forms, and builds
 * those forms from an option's text or from the book's date format. For each form the cell is
 * split into three numbers, a two-digit year is widened, the day is checked against the calendar
 * and the result is written with leading zeros. The public reader then compares the results of the
 * forms, so a cell counts as read only when they agree. No state is shared but two constant forms
 * made on first use.
 */
#include "books_cli/date_forms.h"

#include <algorithm>
#include <cctype>

#include "books_cli/digits.h"
#include "platform/os/clock.h"

namespace books_cli {
namespace {

constexpr std::size_t kYearDigits = 4;
constexpr std::size_t kShortYearDigits = 2;
constexpr std::size_t kMostDayDigits = 2;
constexpr std::string_view kFormSeparators = "./- ";
constexpr int kMonths = 12;
constexpr int kMostDaysInMonth = 31;
constexpr int kYearsOfTwoDigits = 100;

// The day, month and year of a cell before they are checked; -1 where the cell has none.
struct DayMonthYear {
  int day = -1;
  int month = -1;
  int year = -1;
  bool shortYear = false;  // the year had two digits
};

// The number of one to `most` digits, or -1.
int SmallNumber(std::string_view digits, std::size_t most) {
  // The length is tested before the sum, so with the few digits asked for here the number cannot
  // overflow. An empty piece gives -1 too.
  if (digits.size() > most || !IsDigits(digits)) return -1;
  int n = 0;
  for (char c : digits) n = n * 10 + (c - '0');
  return n;
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must already be known to be 1 to 12, as it indexes the table; callers test it first.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The three numbers of the cell in the order of `form`; false when it is not three numbers
// between two of the form's separators.
bool SplitCell(std::string_view cell, const DateForm& form, DayMonthYear& date) {
  std::array<std::string_view, 3> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    const std::size_t end = cell.find(form.separator, start);
    if (end == std::string_view::npos) return false;
    pieces[i] = cell.substr(start, end - start);
    start = end + 1;
  }
  pieces.back() = cell.substr(start);
  // Only two separators are looked for above, so a third one would be left in the last piece:
  // 1/2/2024/5 is refused here.
  if (pieces.back().find(form.separator) != std::string_view::npos) return false;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::string_view piece = pieces[i];
    switch (form.parts[i]) {
      case DatePart::Day:
        date.day = SmallNumber(piece, kMostDayDigits);
        break;
      case DatePart::Month:
        date.month = SmallNumber(piece, kMostDayDigits);
        break;
      case DatePart::Year:
        // A piece of two characters sets the flag even when they are not digits; the year is then
        // -1 and the cell is refused at the end.
        date.shortYear = piece.size() == kShortYearDigits;
        date.year =
            piece.size() == kYearDigits || date.shortYear ? SmallNumber(piece, kYearDigits) : -1;
        break;
    }
  }
  return date.day >= 0 && date.month >= 0 && date.year >= 0;
}

// `n` with `digits` digits, leading zeros and all.
void AppendDigits(std::string& out, int n, std::size_t digits) {
  out.append(digits, '0');
  const auto first = out.end() - static_cast<std::ptrdiff_t>(digits);
  // Digits are laid over the zeros from the right: 5 in two places turns 00 into 05. A number with
  // more digits than places would lose its leading ones.
  for (auto at = out.end(); n > 0 && at != first; n /= 10) *--at = static_cast<char>('0' + n % 10);
}

// The year that ends in the two digits `shortYear` among the hundred years up to `latestYear`.
int YearOfTwoDigits(int shortYear, int latestYear) {
  // The steps back from the latest year, 0 to 99. With 2026 as the latest, 24 gives 2 and so 2024,
  // while 27 gives 99 and so 1927. The second remainder keeps the result from being negative when
  // the latest year is smaller than the two digits.
  const int back =
      ((latestYear - shortYear) % kYearsOfTwoDigits + kYearsOfTwoDigits) % kYearsOfTwoDigits;
  return latestYear - back;
}

// What `form` makes of the cell; a two-digit year ends in the hundred years up to `latestYear`.
DateReading ReadInForm(std::string_view cell, const DateForm& form, int latestYear,
                       std::string& stored) {
  DayMonthYear date;
  if (!SplitCell(cell, form, date) || date.month < 1 || date.month > kMonths || date.day < 1)
    return DateReading::NotADate;
  // Without a full year the length of February is unknown, so a form that starts with the year
  // only holds the day to 31 before it reports a two-digit year.
  if (date.shortYear) {
    // A year first is read as yyyy-mm-dd reads it: 24/03/05 could be the 24th.
    if (form.parts.front() == DatePart::Year)
      return date.day <= kMostDaysInMonth ? DateReading::TwoDigitYear : DateReading::NotADate;
    date.year = YearOfTwoDigits(date.year, latestYear);
  }
  // This has to follow the widening of the year, as the leap day depends on it: 29/02/24 is a day
  // when 24 stands for 2024, but 29/02/23 as 2023 is not.
  if (date.day > DaysInMonth(date.year, date.month)) return DateReading::NotADate;
  stored.clear();
  AppendDigits(stored, date.year, kYearDigits);
  stored += kStoredDateSeparator;
  AppendDigits(stored, date.month, kMostDayDigits);
  stored += kStoredDateSeparator;
  AppendDigits(stored, date.day, kMostDayDigits);
  return DateReading::Read;
}

DateForm IsoForm(char separator) {
  DateForm form;
  form.separator = separator;
  return form;
}

// One part of a form's text: its letter and the two numbers of letters it may have.
struct PartName {
  char letter;
  DatePart part;
  std::size_t letters[2];
};
constexpr PartName kPartNames[] = {
    {'D', DatePart::Day, {1, 2}},
    {'M', DatePart::Month, {1, 2}},
    {'Y', DatePart::Year, {2, 4}},
};

std::optional<DatePart> PartOf(std::string_view letters) {
  for (const PartName& name : kPartNames) {
    const bool allSame = std::all_of(letters.begin(), letters.end(), [&](char c) {
      return std::toupper(static_cast<unsigned char>(c)) == name.letter;
    });
    // The length test also turns away an empty piece, for which the test of its letters holds
    // trivially. YYY fits neither length and names no part.
    if (allSame && (letters.size() == name.letters[0] || letters.size() == name.letters[1]))
      return name.part;
  }
  return std::nullopt;
}

}  // namespace

int LatestTwoDigitYear() {
  return platform::Today().year + 1;
}

std::optional<DateForm> ParseDateForm(std::string_view text) {
  const std::size_t first = text.find_first_of(kFormSeparators);
  if (first == std::string_view::npos) return std::nullopt;
  DateForm form;
  form.separator = text[first];
  form.name = text;
  const std::size_t second = text.find(form.separator, first + 1);
  // The second separator must be the very next separator of any sort, and the last: DD.MM/YYYY and
  // DD.MM.YYYY. are both refused.
  if (second == std::string_view::npos ||
      text.find_first_of(kFormSeparators, first + 1) != second ||
      text.find_first_of(kFormSeparators, second + 1) != std::string_view::npos)
    return std::nullopt;
  const std::string_view pieces[] = {
      text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1)};
  for (std::size_t i = 0; i < form.parts.size(); ++i) {
    const std::optional<DatePart> part = PartOf(pieces[i]);
    // Only the parts already filled in are searched, because the later places still hold the
    // default order. Three pieces with no part twice must then name day, month and year once each.
    if (!part || std::count(form.parts.begin(), form.parts.begin() + static_cast<long>(i), *part))
      return std::nullopt;
    form.parts[i] = *part;
  }
  return form;
}

std::optional<DateForm> BookDateForm(core::DateFormat format) {
  switch (format) {
    case core::DateFormat::MonthDayYear:
      return ParseDateForm("MM/DD/YYYY");
    case core::DateFormat::DayMonthYear:
      return ParseDateForm("DD/MM/YYYY");
    case core::DateFormat::YearMonthDay:
      break;
  }
  return std::nullopt;
}

DateReading ReadDate(std::string_view cell, const DateForms& forms, std::string& stored) {
  static const DateForm kIso;
  static const DateForm kIsoAsStored = IsoForm(kStoredDateSeparator);
  const DateForm* all[] = {&kIso, &kIsoAsStored, forms.more ? &*forms.more : nullptr};
  bool read = false;
  bool shortYear = false;
  std::string date;
  for (const DateForm* form : all) {
    if (form == nullptr) continue;
    switch (ReadInForm(cell, *form, forms.latestYear, date)) {
      case DateReading::Read:
        // Two forms may read the same day without harm. With YYYY-DD-MM given, 2024-03-05 is 5
        // March in one form and 3 May in the other, so it is refused; 2024-03-25 has only one
        // reading, as there is no month 25.
        if (read && date != stored) return DateReading::TwoWays;
        stored = date;
        read = true;
        break;
      case DateReading::TwoDigitYear:
        shortYear = true;
        break;
      case DateReading::NotADate:
      case DateReading::TwoWays:
        break;
    }
  }
  // A full reading in one form outweighs a two-digit year seen in another, which matters only when
  // no form could read the cell.
  if (read) return DateReading::Read;
  stored.clear();
  return shortYear ? DateReading::TwoDigitYear : DateReading::NotADate;
}

bool IsStoredDate(std::string_view text) {
  // yyyy/mm/dd: the places of its separators, and of its parts.
  constexpr std::size_t kMonthAt = kYearDigits + 1;
  constexpr std::size_t kDayAt = kMonthAt + kMostDayDigits + 1;
  // The month starts at 5 and the day at 8, so the text has exactly 10 bytes. The length is
  // compared first, which keeps every index below within the text.
  if (text.size() != kDayAt + kMostDayDigits || text[kMonthAt - 1] != kStoredDateSeparator ||
      text[kDayAt - 1] != kStoredDateSeparator)
    return false;
  // The number of the digits at `at`, or -1.
  const auto number = [&](std::size_t at, std::size_t digits) {
    int n = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
      if (!IsDigit(text[i])) return -1;
      n = n * 10 + (text[i] - '0');
    }
    return n;
  };
  const int year = number(0, kYearDigits);
  const int month = number(kMonthAt, kMostDayDigits);
  const int day = number(kDayAt, kMostDayDigits);
  // The month's range is tested before the days of the month are looked up; a month of 0, 13 or -1
  // never reaches the table.
  return year >= 0 && month >= 1 && month <= kMonths && day >= 1 && day <= DaysInMonth(year, month);
}

std::string FormsName(const DateForms& forms) {
  const std::string iso = DateForm{}.name;
  return forms.more ? forms.more->name + " or " + iso : iso;
}

}  // namespace books_cli
