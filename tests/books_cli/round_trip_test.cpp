// Whatever a book holds comes back from its export: a field the import would refuse or change is
// written with an apostrophe before it and read back as it is stored, while the same cells
// without the apostrophe are refused as ever.
#include <gtest/gtest.h>

#include "books_cli/csv_export.h"
#include "books_cli/csv_import.h"
#include "core/book_record.h"
#include "core/expense_record.h"
#include "core/trip_record.h"

namespace books_cli {
namespace {

using Entries = std::vector<std::vector<std::string>>;

// The stored texts of an entry, field by field; the total is worked out again on import.
std::vector<std::string> Texts(const core::BookRecord& entry, int totalField) {
  std::vector<std::string> fields;
  for (int f = 0; f < entry.fieldCount(); ++f)
    fields.push_back(f == totalField ? "" : entry.field(f));
  return fields;
}

core::RecordCollection BookOf(const Entries& entries) {
  core::RecordCollection book;
  for (const std::vector<std::string>& fields : entries) {
    auto record = std::make_unique<core::BookRecord>(static_cast<int>(fields.size()));
    for (const std::string& text : fields) record->appendField(text);
    book.addRecord(std::move(record), static_cast<int>(fields.size()));
  }
  return book;
}

// `entries` as a book, exported, and imported again into an empty book.
void ExpectRoundTrip(const Entries& entries, const BookColumns& columns,
                     const RecordCheck& acceptable) {
  const int totalField = FindColumn(columns, "Total")->field;
  const core::RecordCollection book = BookOf(entries);
  const std::string csv = ExportCsv(book, columns);
  const ImportedRows rows = ImportRows(ReadCsv(csv), columns, acceptable);
  ASSERT_TRUE(rows.faults.empty())
      << rows.faults.front().line << ": " << rows.faults.front().reason << "\n"
      << csv;
  ASSERT_EQ(rows.entries.size(), static_cast<std::size_t>(book.count()));
  for (int i = 0; i < book.count(); ++i) {
    EXPECT_EQ(Texts(*rows.entries[static_cast<std::size_t>(i)], totalField),
              Texts(book.record(i), totalField))
        << csv;
  }
}

const std::string kLongHeader(core::kHeaderLimit + 1, 'h');

TEST(RoundTrip, WhateverABookHoldsItsExportImportsBack) {
  ExpectRoundTrip(
      {
          // An impossible date, a text longer than its field, a line break in a one-line field,
          // amounts that are no amounts or out of the field's range.
          {"1998/02/30", kLongHeader, "two\r\nlines", "Fuel\r\nOil", "abc", "9.99", "1,234,567.00",
           "", std::string(40, '5')},
          // What begins as a formula and would be refused, with apostrophes of its own.
          {"1998/03/01", "=SUM(1)\r\n", "", "''=x\r\n", "-5 W", "", "-0.5", "",
           "'''+44 " + std::string(30, '1')},
          // Spellings that the import would change: a two-digit year, dashes, spaces, a short
          // amount, a negative one without its groups.
          {"94/02/01", "'91 model", "", "Care", " 5.00", "", "1234.5", "", "'"},
          {"1998-04-01", "", "", "Care", "-1234.50", "", "", "", ""},
          {"-1998/05/01", "", "", "@home", "+5", "", "", "", ""},
          // An entry as the window keeps it is written as ever and comes back too.
          {"1998/06/01", "=HYPERLINK(x)", "", "Fuel", "1,234.50", "", "12,000.00", "", ""},
          // Line breaks other than CR LF, and texts whose ordinary cells, their line breaks as
          // LF, would look like those of such texts.
          {"1998/07/01", "one\nline", "unix\nlines\n", "a\rb", "1.00", "", "", "mac\rlines", ""},
          {"1998/07/02", "", "mixed\r\nand\nlone\r", "Care", "1.00", "", "", "-a\nb", ""},
          {"1998/07/03", "", "'a\r\nb", "Care", "1.00", "", "", "''a\r\nb", ""},
          {"1998/07/04", "", "'=x\r\ny", "Care", "1.00", "", "", "''a\nb", ""},
          {"1998/07/05", "", "-5 W\r\n@noon", "Care", "1.00", "", "", "'-a\nb", ""},
          {"1998/07/06", "", "\r", "Care", "1.00", "", "", "\n", ""},
      },
      ExpenseColumns(), core::IsAcceptableExpense);
  ExpectRoundTrip(
      {
          {"2001/02/29", kLongHeader + "\r\n", "a\r\nb", "1.234,5", ""},
          {"2001/13/01", "@home", "", "+5", ""},
          {"2001-03-01", "''-x\r\n", "", "99999999.99", ""},
          {"2001/03/02", "Coast", "", "-", ""},
          {"2001/03/03", "Coast", "''-x\ny\r", "1.00", ""},
          {"2001/03/04", "Coast\r", "\r\n\n", "1.00", ""},
      },
      TripColumns(), core::IsAcceptableTrip);
}

// Ordinary notes have their line breaks written as LF, as spreadsheets read them; a text with a
// CR or an LF alone is marked and written byte for byte, and so is one whose ordinary cell would
// read as such a text's.
TEST(RoundTrip, OnlyATextWithALoneLineBreakKeepsItsOwnInTheExport) {
  const core::RecordCollection book = BookOf({
      {"2001/03/01", "Coast", "Rain\r\nsun", "1.00", ""},
      {"2001/03/02", "Back", "- oil\r\n- filter", "1.00", ""},
      {"2001/03/03", "Back", "'91 model\r\nused", "1.00", ""},
      {"2001/03/04", "Back", "unix\nlines", "1.00", ""},
      {"2001/03/05", "Back", "mac\rline\r\n", "1.00", ""},
      {"2001/03/06", "Back", "''a\r\nb", "1.00", ""},
  });
  EXPECT_EQ(ExportCsv(book, TripColumns()),
            "Trip Date,Trip Name,Notes,Distance,Total\r\n"
            "2001-03-01,Coast,\"Rain\nsun\",1.00,\r\n"
            "2001-03-02,Back,\"'- oil\n- filter\",1.00,\r\n"
            "2001-03-03,Back,\"'91 model\nused\",1.00,\r\n"
            "2001-03-04,Back,\"''unix\nlines\",1.00,\r\n"
            "2001-03-05,Back,\"''mac\rline\r\n\",1.00,\r\n"
            "2001-03-06,Back,\"'''a\r\nb\",1.00,\r\n");
}

// The same cells as another program or a user writes them, without the export's apostrophe, are
// refused with their line; an apostrophe before a formula's sign keeps its old sense.
TEST(RoundTrip, TheSameCellsUnmarkedAreRefusedWithTheirLine) {
  struct Case {
    std::string cells;  // Entry Date,Note Header,Category,Cost,Odometer State
    std::string fault;
  } cases[] = {
      {"1998-02-30,,Fuel,1,", "2: the date 1998-02-30 is not a date in the form yyyy-mm-dd"},
      {"94/02/01,,Fuel,1,",
       "2: the date 94/02/01 has a two-digit year; write the year with four digits"},
      {"1998-03-01," + kLongHeader + ",Fuel,1,", "2: Note Header is longer than 79 characters"},
      {"1998-03-01,,\"Fuel\nOil\",1,", "2: Category cannot hold a line break"},
      {"1998-03-01,,Fuel,abc,", "2: Cost abc is not an amount such as 1234.50"},
      {"1998-03-01,,Fuel,1,1234567", "2: Odometer State 1234567 is not in the range 0 to 999999"},
      {"1998-03-01,,Fuel,-5 W,", "2: Cost -5 W is not an amount such as 1234.50"},
      // One apostrophe before a sign: a formula's guard, and the value is checked.
      {"1998-03-01,,Fuel,'-5 W,", "2: Cost '-5 W is not an amount such as 1234.50"},
      {"'-1998-05-01,,Fuel,1,", "2: the date '-1998-05-01 is not a date in the form yyyy-mm-dd"},
      // An apostrophe before a value that is good as it is marks nothing.
      {"1998-03-01,,Fuel,'5.00,", "2: Cost '5.00 is not an amount such as 1234.50"},
      {"'1998/03/01,,Fuel,1,", "2: the date '1998/03/01 is not a date in the form yyyy-mm-dd"},
  };
  for (const Case& c : cases) {
    const ImportedRows rows = ImportRows(
        ReadCsv("Entry Date,Note Header,Category,Cost,Odometer State\n" + c.cells + "\n"),
        ExpenseColumns(), core::IsAcceptableExpense);
    ASSERT_EQ(rows.faults.size(), 1u) << c.cells;
    EXPECT_EQ(std::to_string(rows.faults[0].line) + ": " + rows.faults[0].reason, c.fault);
  }
}

// Every short text of apostrophes, a formula's sign, a letter and line breaks, in a one-line
// and a multi-line field, comes back from its cell of the export as it was.
TEST(RoundTrip, EveryShortTextOfMarksAndLineBreaksComesBack) {
  constexpr std::string_view kPieces = "'-a\r\n";
  constexpr std::size_t kMostLength = 6;
  const BookColumns columns = TripColumns();
  for (const BookColumn* column :
       {FindColumn(columns, "Trip Name"), FindColumn(columns, "Notes")}) {
    std::vector<std::string> texts{""};
    for (std::size_t from = 0; texts[from].size() < kMostLength; ++from) {
      for (char c : kPieces) texts.push_back(texts[from] + c);
    }
    for (const std::string& text : texts) {
      std::string csv = "Notes,Distance\r\n";
      AppendExportField(*column, text, csv);
      const CsvTable table = ReadCsv(csv + ",1\r\n");
      ASSERT_EQ(table.rows.size(), 2u) << csv;
      std::string stored;
      std::string reason;
      EXPECT_TRUE(ImportText(*column, table.rows[1].fields.at(0), stored, reason)) << reason;
      EXPECT_EQ(stored, text) << column->name << ": " << csv;
    }
  }
}

}  // namespace
}  // namespace books_cli
