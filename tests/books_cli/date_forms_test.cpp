// The dates of an import: yyyy-mm-dd always, one form more, two-digit years in the hundred years
// up to next year, and the cells refused rather than guessed.
#include "books_cli/date_forms.h"

#include <gtest/gtest.h>

#include "books_cli/book_columns.h"
#include "books_cli/field_text.h"
#include "platform/os/clock.h"

namespace books_cli {
namespace {

// Each cell read with no form more (""), a --date-format form or the book's own format, as in
// 2026: a two-digit year is one of 1928 to 2027.
TEST(DateForms, ReadsEachCellInItsFormsOrRefusesIt) {
  const BookColumn date = ExpenseColumns().front();
  struct Case {
    const char* form;
    const char* cell;
    const char* storedOrReason;
  } cases[] = {
      {"", "2024-03-05", "2024/03/05"},
      {"", "2024/3/5", "2024/03/05"},
      {"", "05/03/2024", "the date 05/03/2024 is not a date in the form yyyy-mm-dd"},
      {"", "24-03-05", "the date 24-03-05 has a two-digit year; write the year with four digits"},
      {"DD.MM.YYYY", "05.03.2024", "2024/03/05"},
      {"DD.MM.YYYY", "5.3.2024", "2024/03/05"},
      {"DD.MM.YYYY", "2024-03-05", "2024/03/05"},  // plainly yyyy-mm-dd
      {"DD.MM.YYYY", "29.02.2024", "2024/02/29"},
      {"DD.MM.YYYY", "31.02.2024",
       "the date 31.02.2024 is not a date in the form DD.MM.YYYY or yyyy-mm-dd"},
      {"DD.MM.YYYY", "29.02.1900",
       "the date 29.02.1900 is not a date in the form DD.MM.YYYY or yyyy-mm-dd"},
      {"DD.MM.YYYY", "05.03.24", "2024/03/05"},
      {"DD.MM.YYYY", "05.03.024",
       "the date 05.03.024 is not a date in the form DD.MM.YYYY or yyyy-mm-dd"},
      // Another separator is another form: 05/03/2024 could be the 3rd of May.
      {"DD.MM.YYYY", "05/03/2024",
       "the date 05/03/2024 is not a date in the form DD.MM.YYYY or yyyy-mm-dd"},
      {"DD.MM.YYYY", "05.03.2024 10:00",
       "the date 05.03.2024 10:00 is not a date in the form DD.MM.YYYY or yyyy-mm-dd"},
      {"M/D/YYYY", "12/31/1999", "1999/12/31"},
      {"mm-dd-yyyy", "12-31-1999", "1999/12/31"},
      {"DD MM YYYY", "01 02 1998", "1998/02/01"},
      // The book's own "DD/MM/YY" takes four-digit years and two-digit ones, and so does the
      // form, the century ending next year.
      {"DD/MM/YY", "01/02/1998", "1998/02/01"},
      {"DD/MM/YY", "01/02/98", "1998/02/01"},
      {"DD/MM/YY", "31/12/27", "2027/12/31"},
      {"DD/MM/YY", "01/01/28", "1928/01/01"},
      {"DD/MM/YY", "01/01/00", "2000/01/01"},
      {"MM/DD/YY", "12/31/99", "1999/12/31"},
      {"D.M.YY", "29.2.00", "2000/02/29"},
      {"D.M.YY", "29.2.28", "1928/02/29"},
      {"D.M.YY", "29.2.27", "the date 29.2.27 is not a date in the form D.M.YY or yyyy-mm-dd"},
      {"D.M.YY", "5.3.5", "the date 5.3.5 is not a date in the form D.M.YY or yyyy-mm-dd"},
      {"D.M.YY", "5/3/24", "the date 5/3/24 is not a date in the form D.M.YY or yyyy-mm-dd"},
      // A two-digit year first is never a year: 24/03/05 is no yyyy/mm/dd.
      {"DD/MM/YYYY", "24/03/05", "2005/03/24"},
      {"YY/MM/DD", "24/03/05",
       "the date 24/03/05 has a two-digit year; write the year with four digits"},
      {"YYYY-DD-MM", "24-05-03",
       "the date 24-05-03 has a two-digit year; write the year with four digits"},
      // A form that puts the year first reads some cells as yyyy-mm-dd does and some not.
      {"YYYY-DD-MM", "2024-05-05", "2024/05/05"},
      {"YYYY-DD-MM", "2024-13-05", "2024/05/13"},
      {"YYYY-DD-MM", "2024-03-05",
       "the date 2024-03-05 could be read two ways: as YYYY-DD-MM or yyyy-mm-dd"},
      {"YYYY/DD/MM", "2024/03/05",
       "the date 2024/03/05 could be read two ways: as YYYY/DD/MM or yyyy-mm-dd"},
      {"YYYY.DD.MM", "2024-03-05", "2024/03/05"},
  };
  for (const Case& c : cases) {
    CellForms forms;
    forms.dates.latestYear = 2027;
    if (*c.form != '\0') {
      forms.dates.more = ParseDateForm(c.form);
      ASSERT_TRUE(forms.dates.more) << c.form;
    }
    std::string stored;
    std::string reason;
    const bool taken = ImportText(date, c.cell, stored, reason, forms);
    EXPECT_EQ(taken ? stored : reason, c.storedOrReason) << c.form << " " << c.cell;
  }
}

TEST(DateForms, TheBookShowsItsDatesInItsOwnForm) {
  EXPECT_EQ(BookDateForm(core::DateFormat::DayMonthYear)->name, "DD/MM/YYYY");
  EXPECT_EQ(BookDateForm(core::DateFormat::MonthDayYear)->name, "MM/DD/YYYY");
  EXPECT_FALSE(BookDateForm(core::DateFormat::YearMonthDay));  // the order of yyyy-mm-dd itself
  std::string stored;
  EXPECT_EQ(ReadDate("12/01/2024", {BookDateForm(core::DateFormat::MonthDayYear)}, stored),
            DateReading::Read);
  EXPECT_EQ(stored, "2024/12/01");
  EXPECT_EQ(ReadDate("12/01/2024", {BookDateForm(core::DateFormat::DayMonthYear)}, stored),
            DateReading::Read);
  EXPECT_EQ(stored, "2024/01/12");
}

// The import's two-digit years follow the program's clock.
TEST(DateForms, TwoDigitYearsEndWithNextYearByTheClock) {
  const std::optional<DateForm> form = ParseDateForm("DD.MM.YY");
  struct Case {
    platform::Date today;
    const char* cell;
    const char* stored;
  } cases[] = {
      {{2026, 12, 31}, "01.01.27", "2027/01/01"},
      {{2027, 1, 1}, "01.01.28", "2028/01/01"},
      {{2090, 6, 1}, "01.01.91", "2091/01/01"},
      {{2090, 6, 1}, "01.01.92", "1992/01/01"},
  };
  for (const Case& c : cases) {
    platform::testing::SetToday(c.today);
    std::string stored;
    EXPECT_EQ(ReadDate(c.cell, {form}, stored), DateReading::Read) << c.cell;
    EXPECT_EQ(stored, c.stored) << c.today.year << " " << c.cell;
  }
  platform::testing::ClearToday();
}

TEST(DateForms, RefusesWhatIsNoFormOfDates) {
  for (const char* form : {"", "DDMMYYYY", "DD.MM", "DD.MM/YYYY", "DD..MM.YYYY", "DD.DD.YYYY",
                           "DD.MM.YYY", "DDD.MM.YYYY", "Y.MM.DD", "DD.MM.YYYY.", "DD.MM.YYYY ",
                           "DD,MM,YYYY", "HH.MM.SS", "DD.MM.YYYYY"}) {
    EXPECT_FALSE(ParseDateForm(form)) << form;
  }
}

}  // namespace
}  // namespace books_cli
