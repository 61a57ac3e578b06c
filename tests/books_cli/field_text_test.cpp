// A field between its stored text and its CSV cell: dates, amounts, phones and limits.
#include "books_cli/field_text.h"

#include <gtest/gtest.h>

#include "books_cli/book_columns.h"
#include "core/expense_record.h"

namespace books_cli {
namespace {

// The field's number serves as the index, so the columns must stand in the order of the field
// numbers. The static table is built once, which keeps the returned reference valid between calls.
const BookColumn& Column(int field) {
  static const BookColumns columns = ExpenseColumns();
  return columns[static_cast<std::size_t>(field)];
}

TEST(FieldText, ExportsDatesAmountsAndTextsInTheirPlainForms) {
  struct Case {
    int field;
    const char* stored;
    const char* cell;
  } cases[] = {
      {core::kExpenseDate, "1998/02/01", "1998-02-01"},
      {core::kExpenseCost, "999,999.99", "999999.99"},
      {core::kExpenseCost, "0.05", "0.05"},
      {core::kExpenseOdometer, "-0.00", "-0.00"},
      {core::kExpenseOdometer, "12,345", "'12,345"},
      // An amount out of the field's range or none at all is written as stored, marked.
      {core::kExpenseCost, "1,234,567.89", "'1,234,567.89"},
      {core::kExpenseTotal, "12,345.00", "12345.00"},
      {core::kExpenseOdometer, "abc", "'abc"},
      {core::kExpenseCost, "0,123.00", "'0,123.00"},
      {core::kExpenseCost, "1234.00", "'1234.00"},
      {core::kExpenseCost, ",123.00", "',123.00"},
      {core::kExpenseCost, "", ""},
      {core::kExpenseHeader, "Caf\xE9 \x80", "Caf\xC3\xA9 \xE2\x82\xAC"},
      // A negative amount of an old book is a number like any other.
      {core::kExpenseCost, "-1,500.00", "-1500.00"},
      {core::kExpenseTotal, "-12,345.67", "-12345.67"},
      // What a spreadsheet would run is led by an apostrophe; an amount never is.
      {core::kExpenseHeader, "=HYPERLINK(\"http://x\")", "'=HYPERLINK(\"http://x\")"},
      {core::kExpenseHeader, "-5 W", "'-5 W"},
      {core::kExpenseCategory, "@home", "'@home"},
      {core::kExpensePhone, "+44 161", "'+44 161"},
      {core::kExpenseDescription, "\tx", "'\tx"},
      {core::kExpenseDescription, "\r\nafter a blank line", "'\r\nafter a blank line"},
      {core::kExpenseOdometer, "=1+1", "''=1+1"},  // beginning as a formula: two marks
      {core::kExpenseHeader, "'=x", "''=x"},
      {core::kExpenseHeader, "'91 model", "'91 model"},
      {core::kExpenseHeader, "a=b", "a=b"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExportText(Column(c.field), c.stored), c.cell) << c.stored;
}

TEST(FieldText, ImportsWhatSpreadsheetsWrite) {
  struct Case {
    int field;
    const char* cell;
    const char* stored;
  } cases[] = {
      {core::kExpenseDate, "1998-02-01", "1998/02/01"},
      {core::kExpenseDate, "1998/2/1", "1998/02/01"},
      {core::kExpenseDate, "2000-02-29", "2000/02/29"},
      {core::kExpenseCost, "35.5", "35.50"},
      {core::kExpenseCost, "35,5", "35.50"},
      {core::kExpenseCost, "1234,56", "1,234.56"},
      {core::kExpenseCost, "1.234,56", "1,234.56"},
      {core::kExpenseCost, "1,234.56", "1,234.56"},
      {core::kExpenseCost, " 12345 ", "12,345.00"},
      {core::kExpenseCost, "999999.99", "999,999.99"},
      {core::kExpenseCost, "", ""},
      {core::kExpenseTotal, "anything", ""},  // recomputed
      {core::kExpensePhone, "(0161)496-0000", "(0161)496-0000"},
      {core::kExpenseHeader, "Caf\xC3\xA9", "Caf\xE9"},
      {core::kExpenseCost, "-1500.00", "-1,500.00"},
      {core::kExpenseOdometer, "-35,5", "-35.50"},
      {core::kExpenseCost,
       "\xE2\x88\x92"
       "15",
       "-15.00"},  // gnumeric's minus sign
      // A phone as the books hold them, spaces and all.
      {core::kExpensePhone, "(555) 123-4567", "(555) 123-4567"},
      {core::kExpensePhone, "'+44 161", "+44 161"},
      // The apostrophe of the export comes off; a spreadsheet's re-save may have dropped it.
      {core::kExpenseHeader, "'=HYPERLINK(x)", "=HYPERLINK(x)"},
      {core::kExpenseHeader, "=HYPERLINK(x)", "=HYPERLINK(x)"},
      {core::kExpenseHeader, "''=x", "'=x"},
      {core::kExpenseHeader, "'91 model", "'91 model"},
      {core::kExpenseDescription, "'\r\nafter", "\r\nafter"},
      {core::kExpenseCost, "'-5", "-5.00"},
  };
  for (const Case& c : cases) {
    std::string stored;
    std::string reason;
    EXPECT_TRUE(ImportText(Column(c.field), c.cell, stored, reason)) << c.cell << ": " << reason;
    EXPECT_EQ(stored, c.stored) << c.cell;
  }
}

TEST(FieldText, RefusesWhatTheFieldCannotTake) {
  struct Case {
    int field;
    std::string cell;
    std::string reason;
  } cases[] = {
      {core::kExpenseDate, "01/02/1998",
       "the date 01/02/1998 is not a date in the form yyyy-mm-dd"},
      {core::kExpenseDate, "1999-02-29",
       "the date 1999-02-29 is not a date in the form yyyy-mm-dd"},
      {core::kExpenseDate, "1998-02-01 10:00",
       "the date 1998-02-01 10:00 is not a date in the form yyyy-mm-dd"},
      {core::kExpenseCost, "1,234", "Cost 1,234 is ambiguous: thousands or a decimal mark?"},
      {core::kExpenseCost, "--5.00", "Cost --5.00 is not an amount such as 1234.50"},
      {core::kExpenseCost, "5-", "Cost 5- is not an amount such as 1234.50"},
      {core::kExpenseCost, "-1000000", "Cost -1000000 is not in the range -999999 to 999999"},
      {core::kExpenseCost, "12 EUR", "Cost 12 EUR is not an amount such as 1234.50"},
      {core::kExpenseCost, "1.555", "Cost 1.555 is ambiguous: thousands or a decimal mark?"},
      {core::kExpenseCost, "1.5555", "Cost 1.5555 has more than two decimals"},
      {core::kExpenseOdometer, "1000000", "Odometer State 1000000 is not in the range 0 to 999999"},
      {core::kExpensePhone, std::string(30, '5'), "Phone is longer than 29 characters"},
      {core::kExpensePhone, "1\n2", "Phone cannot hold a line break"},
      {core::kExpenseCategory, std::string(25, 'x'), "Category is longer than 24 characters"},
      {core::kExpenseHeader, "two\r\nlines", "Note Header cannot hold a line break"},
      {core::kExpenseHeader, "\xE2\x9C\x93",
       "Note Header holds a character that the book cannot keep"},
      // A cell marked to be taken as stored still holds only what the data file can.
      {core::kExpenseHeader, "'" + std::string(65536, 'x'),
       "Note Header is longer than the book can hold (65535 characters)"},
      {core::kExpenseHeader, "'\xE2\x9C\x93" + std::string(80, 'x'),
       "Note Header holds a character that the book cannot keep"},
      // Messages stay on one line, in UTF-8, and short.
      {core::kExpenseCost, "12\r\n\t\xC3\xA9",
       "Cost 12\\r\\n?\xC3\xA9 is not an amount such as 1234.50"},
      {core::kExpenseDate, std::string(39, '1') + "\xC3\xA9x",
       "the date " + std::string(39, '1') + "... is not a date in the form yyyy-mm-dd"},
  };
  for (const Case& c : cases) {
    std::string stored;
    std::string reason;
    EXPECT_FALSE(ImportText(Column(c.field), c.cell, stored, reason)) << c.cell;
    EXPECT_EQ(reason, c.reason);
  }
}

// Under --decimal-comma the comma alone is the decimal mark, a point or a space groups thousands,
// and a time or a currency sign is refused, not guessed.
TEST(FieldText, ADecimalCommaReadsTheAmountsOfItsLocale) {
  const CellForms comma{.decimalComma = true, .dates = {}};
  struct Case {
    std::string cell;
    bool taken;
    std::string storedOrReason;
  } cases[] = {
      {"1.234,56", true, "1,234.56"},
      {"1 234,56", true, "1,234.56"},
      {"1.234", true, "1,234.00"},
      {"12,5", true, "12.50"},
      {"-3,25", true, "-3.25"},
      {"1,234", false, "Cost 1,234 has more than two decimals"},
      {"12:30", false, "Cost 12:30 is not an amount such as 1234.50"},
      {"12,00 \xE2\x82\xAC", false, "Cost 12,00 \xE2\x82\xAC is not an amount such as 1234.50"},
      {"1.23.4,5", false, "Cost 1.23.4,5 is not an amount such as 1234.50"},
  };
  for (const Case& c : cases) {
    std::string stored;
    std::string reason;
    EXPECT_EQ(ImportText(Column(core::kExpenseCost), c.cell, stored, reason, comma), c.taken)
        << c.cell;
    EXPECT_EQ(c.taken ? stored : reason, c.storedOrReason) << c.cell;
  }
}

}  // namespace
}  // namespace books_cli
