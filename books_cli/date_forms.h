#pragma once
// The forms in which an import reads its dates. A date in year-month-day order with a four-digit
// year first (yyyy-mm-dd, or yyyy/mm/dd as a spreadsheet may save it again) is always read; one
// form more may be given: the book's own date format (MM/DD/YYYY or DD/MM/YYYY) or the form of
// --date-format (DD.MM.YYYY, M/D/YYYY, ...). The form given more reads a year of four digits or of
// two, which is the year ending in them among the hundred years that end with next year; a form
// that starts with the year reads four digits only, as yyyy-mm-dd does (24/03/05 is no year 24). A
// cell that two of the forms read as different days is refused.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/date_text.h"

namespace books_cli {

// The separators of the stored form yyyy/mm/dd and of yyyy-mm-dd.
inline constexpr char kStoredDateSeparator = '/';
inline constexpr char kIsoDateSeparator = '-';

enum class DatePart { Day, Month, Year };

// A form of dates: its three parts in their order and the one separator between them.
struct DateForm {
  std::array<DatePart, 3> parts{DatePart::Year, DatePart::Month, DatePart::Day};
  char separator = kIsoDateSeparator;
  std::string name = "yyyy-mm-dd";  // as messages name it
};

// The form of --date-format FORM: D or DD, M or MM and YY or YYYY (letters of either case), each
// once, in any order, separated twice by the same one of ".", "/", "-" or a space. A day or a
// month is read with one or two digits whichever letters name it, and a year with four or two
// (four only when the year comes first), as the book's own "DD/MM/YY" takes both. None for any
// other text.
std::optional<DateForm> ParseDateForm(std::string_view form);
// The form in which the book shows its dates in `format`; none for year/month/day, which the
// import reads in any case.
std::optional<DateForm> BookDateForm(core::DateFormat format);

// Next year by the program's clock: the last of the hundred years that two-digit years stand for.
int LatestTwoDigitYear();

// The forms of one import: yyyy-mm-dd and, when given, one more, whose two-digit years are
// the years ending in them from latestYear - 99 to latestYear.
struct DateForms {
  std::optional<DateForm> more;
  int latestYear = LatestTwoDigitYear();
};

enum class DateReading {
  Read,          // `stored` holds the date
  NotADate,      // in no form, or no day of the calendar (2024-02-30)
  TwoDigitYear,  // a day and a month with a year of two digits where four belong
  TwoWays,       // two forms read it as different days
};

// The stored date (yyyy/mm/dd) of a cell without spaces around it.
DateReading ReadDate(std::string_view cell, const DateForms& forms, std::string& stored);
// Whether the text is a day of the calendar in the stored form yyyy/mm/dd, as ReadDate gives it.
bool IsStoredDate(std::string_view text);
// "yyyy-mm-dd", or the form given more and "yyyy-mm-dd" ("DD.MM.YYYY or yyyy-mm-dd").
std::string FormsName(const DateForms& forms);

}  // namespace books_cli
