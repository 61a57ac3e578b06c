// Rows of a CSV as a book's entries: the header's rules, every bad row with its line, nothing
// unless all rows are good.
#include "books_cli/csv_import.h"

#include <gtest/gtest.h>

#include "books_cli/csv_export.h"
#include "core/expense_record.h"
#include "core/trip_record.h"

namespace books_cli {
namespace {

ImportedRows Trips(const std::string& text) {
  return ImportRows(ReadCsv(text), TripColumns(), core::IsAcceptableTrip);
}

// Joins line and reason into one text, such as "4: the entry has no Trip Name", so that one
// comparison checks both, and the order of the faults too.
std::vector<std::string> Faults(const ImportedRows& rows) {
  std::vector<std::string> faults;
  for (const RowFault& f : rows.faults) faults.push_back(std::to_string(f.line) + ": " + f.reason);
  return faults;
}

TEST(CsvImport, TakesColumnsInAnyOrderAndLeavesBlankRowsOut) {
  // With semicolons between fields, 12,5 is one cell with a decimal comma. The header's last
  // semicolon opens a column without a name, which is accepted as long as its cells are empty.
  const ImportedRows rows = Trips(
      "distance;TRIP DATE;Trip Name;Notes;\n"
      "12,5;2001-03-01;Coast;\"wet\nroads\";\n"
      ";;;;\n"
      "3;2001-03-02;Back;;\n");
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(rows.faults.empty()) << Faults(rows).front();
  ASSERT_EQ(rows.entries.size(), 2u);
  const core::BookRecord& first = *rows.entries[0];
  EXPECT_EQ(first.fieldCount(), core::kTripFieldCount);
  EXPECT_EQ(first.field(core::kTripDate), "2001/03/01");
  EXPECT_EQ(first.field(core::kTripName), "Coast");
  // The line feed inside the quoted cell is stored as CR LF.
  EXPECT_EQ(first.field(core::kTripNotes), "wet\r\nroads");
  EXPECT_EQ(first.field(core::kTripDistance), "12.50");
  // The total has its place in the record but no value yet, as the field count above shows.
  EXPECT_TRUE(first.isEmpty(core::kTripTotal));
}

TEST(CsvImport, HeaderMustNameTheBooksColumns) {
  EXPECT_EQ(Faults(Trips("Trip Date,Trip Name,Distance,Speed\n")),
            std::vector<std::string>{"1: unknown column \"Speed\""});
  // Names match whatever their case, so "notes" repeats "Notes". The fault quotes the name as the
  // header spells it, and the search for missing columns still goes on after it.
  EXPECT_EQ(Faults(Trips("Trip Date,Distance,Notes,notes\n")),
            (std::vector<std::string>{"1: the column \"notes\" is named twice",
                                      "1: the column \"Trip Name\" is missing"}));
  EXPECT_EQ(Faults(Trips("")), std::vector<std::string>{"1: no header row"});
}

TEST(CsvImport, EveryBadRowIsToldAndNoneIsKept) {
  const ImportedRows rows = Trips(
      "Trip Date,Trip Name,Notes,Distance\n"
      "2001-03-01,Coast,\"two\nlines\",10\n"
      "2001-03-02,,,10\n"
      ",Nameless,,10\n"
      "2001-03-04,Far,,12km\n"
      "2001-03-05,Good,,1,extra\n"
      "2001-03-06,Fine,,2,,\n");
  EXPECT_TRUE(rows.entries.empty());
  EXPECT_EQ(Faults(rows), (std::vector<std::string>{
                              "4: the entry has no Trip Name",
                              "5: the entry has no Trip Date",
                              "6: Distance 12km is not an amount such as 1234.50",
                              "7: a value in a column that the header does not name",
                          }));
}

// Whatever an entry of an old book holds that the entry page would not let be typed (a space in
// a phone, a negative cost) or that a spreadsheet would run, its export imports back as it was.
TEST(CsvImport, ABooksOwnExportImportsBackAsItWas) {
  // Each list follows the record's field numbers, because the comparison below reads both by the
  // same index. The texts are in stored form: grouped amounts, slashed dates and CR LF line
  // breaks. The sixth, the total, stays empty.
  const std::vector<std::vector<std::string>> entries = {
      {"1998/01/05", "=HYPERLINK(\"http://x\",\"y\")", "\r\nafter a blank line\r\n-5 W", "+Fuel",
       "-1,500.00", "", "12,345.00", "@home\r\nroad", "(555) 123-4567"},
      {"1998/01/06", "'=already guarded", "\tTabbed", "Oil", "0.50", "", "", "'91 model", ""},
      {"1998/01/07", "-", "", "=cmd|' /C calc'!A0", "2.00", "", "", "", "-123"},
  };
  // Filling the records directly lets these texts reach the export without passing through an
  // import first.
  core::RecordCollection book;
  for (const std::vector<std::string>& fields : entries) {
    auto record = std::make_unique<core::BookRecord>(core::kExpenseFieldCount);
    for (const std::string& text : fields) record->appendField(text);
    book.addRecord(std::move(record), 1);
  }
  const std::string csv = ExportCsv(book, ExpenseColumns());
  // The apostrophe goes inside the quotes, which the commas and quotes of the text call for. The
  // next text has neither and stays unquoted.
  EXPECT_NE(csv.find(",\"'=HYPERLINK("), std::string::npos) << csv;
  EXPECT_NE(csv.find(",'=cmd|"), std::string::npos) << csv;
  // A negative amount loses its grouping comma but gets no apostrophe, so it remains a number.
  EXPECT_NE(csv.find(",-1500.00,"), std::string::npos) << csv;

  // The forms for a spreadsheet come back the same, without being told their marks.
  const std::string semicolons = ExportCsv(book, ExpenseColumns(), SpreadsheetExportForm(","));
  // Under a decimal comma the semicolon separates the fields, and the amount is quoted because it
  // holds a comma.
  EXPECT_NE(semicolons.find(";\"-1500,00\";"), std::string::npos) << semicolons;
  for (const std::string& text :
       {csv, semicolons, ExportCsv(book, ExpenseColumns(), SpreadsheetExportForm("."))}) {
    // Only the text is handed over, so the reader has to find the separator and decimal mark by
    // itself.
    const ImportedRows rows =
        ImportRows(ReadCsv(text), ExpenseColumns(), core::IsAcceptableExpense);
    // Stops the test here, since the loops below index the entries and need as many as were
    // exported.
    ASSERT_TRUE(rows.faults.empty()) << rows.faults.front().reason << "\n" << text;
    ASSERT_EQ(rows.entries.size(), entries.size());
    for (std::size_t r = 0; r < entries.size(); ++r) {
      for (int f = 0; f < core::kExpenseFieldCount; ++f) {
        if (f == core::kExpenseTotal) continue;  // recomputed
        EXPECT_EQ(rows.entries[r]->field(f), entries[r][static_cast<std::size_t>(f)])
            << "entry " << r << " field " << f << "\n"
            << text;
      }
    }
  }
}

}  // namespace
}  // namespace books_cli
