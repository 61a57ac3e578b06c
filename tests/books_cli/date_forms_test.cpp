// The dates of an import: yyyy-mm-dd always, one form more, and the cells refused rather than
// guessed.
#include "books_cli/date_forms.h"

#include <gtest/gtest.h>

#include "books_cli/book_columns.h"
#include "books_cli/field_text.h"

namespace books_cli {
namespace {

// Each cell read with no form more (""), a --date-format form or the book's own format.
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
      {"DD.MM.YYYY", "05.03.24",
       "the date 05.03.24 has a two-digit year; write the year with four digits"},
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
      // The book's own "DD/MM/YY" has four-digit years, and so has the form.
      {"DD/MM/YY", "01/02/1998", "1998/02/01"},
      {"DD/MM/YY", "01/02/98",
       "the date 01/02/98 has a two-digit year; write the year with four digits"},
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

TEST(DateForms, RefusesWhatIsNoFormOfDates) {
  for (const char* form : {"", "DDMMYYYY", "DD.MM", "DD.MM/YYYY", "DD..MM.YYYY", "DD.DD.YYYY",
                           "DD.MM.YYY", "DDD.MM.YYYY", "Y.MM.DD", "DD.MM.YYYY.", "DD.MM.YYYY ",
                           "DD,MM,YYYY", "HH.MM.SS", "DD.MM.YYYYY"}) {
    EXPECT_FALSE(ParseDateForm(form)) << form;
  }
}

}  // namespace
}  // namespace books_cli
