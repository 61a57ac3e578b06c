// The expense book's printouts: the book report (order, grouping, blocks), Print Record and the
// page printed from the detail spread, written to text files through the report target.
#include <gtest/gtest.h>

#include "aids/category_list.h"
#include "core/expense_record.h"
#include "fendal/detail_dialog.h"
#include "fendal/expense_record_page.h"
#include "fendal/expense_report_layout.h"
#include "fendal/record_popup.h"
#include "platform/testing/print_testing.h"
#include "reports/book_report/book_report.h"
#include "reports/engine/print_options.h"
#include "reports/engine/report_settings.h"
#include "reports/engine/report_target.h"
#include "reports/engine/text_report.h"
#include "reports/engine/width_test.h"
#include "tests/fendal/book_fixture.h"
#include "tests/reports/pdf_printout.h"
#include "tests/support/printed_book.h"

namespace fendal::testing {
namespace {

using platform::Dialog;
namespace po = reports::printopt;

// The expense book printed to report.txt, with the text form of its entries.
class PrintedBook : public testsupport::PrintedBook<BookFixture> {
 public:
  using testsupport::PrintedBook<BookFixture>::PrintedBook;
  // The text form of entry i as the default options print it.
  std::string entry(int i) {
    const core::BookRecord& r = book.window().dataFile().recordAt(i);
    std::string out;
    const char* names[] = {"Date", "Header", "Description", "Category",
                           "Cost", "Total",  "Odometer",    "Service Name/Address"};
    for (int j = 0; j < 8; ++j) {
      out += std::string(names[j]) + "\r\n";
      // An empty field prints as a line of one space, a filled one is indented by three. Eight
      // names, eight values and the closing blank line make 17 lines an entry.
      out += r.field(j).empty() ? " \r\n" : "   " + r.field(j) + "\r\n";
    }
    return out + " \r\n";
  }
};

TEST(BookReport, DefaultOptionsPrintEveryEntryInRows) {
  PrintedBook printed(3);
  printed.options();
  printed.book.window().command(kPrintCommand, 0);
  EXPECT_EQ(printed.report(), printed.entry(0) + printed.entry(1) + printed.entry(2));
}

TEST(BookReport, PrinterTargetPrintsEveryLineOnThePages) {
  BookFixture book(40);
  reportstest::PdfPrinter pdf;
  book.script().onDialog("PRINT_OPT", [](Dialog& d) { d.click(platform::kOk); });
  book.script().onDialog("PRT_TARGET", [](Dialog& d) { d.click(platform::kOk); });
  book.window().command(kPrintCommand, 0);
  // Each entry: eight names and seven texts; its empty place and the blank line show nothing.
  const std::vector<std::string> lines = pdf.allLines();
  ASSERT_EQ(lines.size(), 40u * 15);
  EXPECT_EQ(lines[0], "Date");
  EXPECT_EQ(lines[3], "Entry 1");
  // The 39 entries before take 585 lines; index 3 after them is the header text, following Date,
  // its value and Header.
  EXPECT_EQ(lines[15 * 39 + 3], "Entry 40");
  EXPECT_EQ(lines.back(), "Service Name/Address");
  EXPECT_GE(pdf.pages(), 2);
  EXPECT_TRUE(book.window().isEnabled());
}

TEST(BookReport, ColumnsInLandscapeHaveTheHeaderRowOnEveryPage) {
  BookFixture book(120);
  reportstest::PdfPrinter pdf;
  book.script().onDialog("PRINT_OPT", [](Dialog& d) {
    d.click(po::Columns);
    d.click(po::Landscape);
    d.click(po::AllFields);
    d.click(platform::kOk);
  });
  book.script().onDialog("PRT_TARGET", [](Dialog& d) { d.click(platform::kOk); });
  book.window().command(kPrintCommand, 0);
  ASSERT_GE(pdf.pages(), 2);
  const std::string size = pdf.pageSize();
  // The size reads as width, x, height. stoi stops at the x, so the first number is the width, and
  // wider than high means landscape.
  EXPECT_GT(std::stoi(size), std::stoi(size.substr(size.find('x') + 1))) << size;
  for (int page = 1; page <= pdf.pages(); ++page) {
    const std::vector<std::string> lines = pdf.lines(page);
    ASSERT_FALSE(lines.empty());
    for (const char* title : {"Date", "Header", "Category", "Cost", "Total", "Odometer"}) {
      EXPECT_NE(lines[0].find(title), std::string::npos) << "page " << page << ": " << lines[0];
    }
  }
  // The space after the 1 keeps Entry 10 or Entry 100 from matching.
  EXPECT_NE(pdf.lines(1).at(1).find("Entry 1 "), std::string::npos);
}

TEST(BookReport, PrintRecordPrintsThatEntryAndTheNextPrintAllInView) {
  PrintedBook printed(4);
  printed.options([](Dialog& d) { d.chooseIndex(po::OrderBy, 1); });
  printed.book.script().onPopupMenu([](const platform::PopupMenu&) { return kPrintRecord; });
  // Button 162 belongs to entry 2, counted from zero. The selection must hold for this print only,
  // or the next report would have one entry instead of four.
  printed.book.rightClick(162);
  EXPECT_EQ(printed.report(), printed.entry(2));
  printed.options();
  printed.book.window().command(kPrintCommand, 0);
  EXPECT_EQ(printed.report(),
            printed.entry(0) + printed.entry(1) + printed.entry(2) + printed.entry(3));
}

// Cancelling the options dialog must also drop the selected entry; left behind, it would limit the
// next report to entry 1.
TEST(BookReport, CancelledPrintRecordClearsTheSelection) {
  PrintedBook printed(2);
  printed.book.script().onDialog("PRINT_OPT", [](Dialog& d) { d.click(platform::kCancel); });
  printed.book.script().onPopupMenu([](const platform::PopupMenu&) { return kPrintRecord; });
  printed.book.rightClick(161);
  printed.options();
  printed.book.window().command(kPrintCommand, 0);
  EXPECT_EQ(printed.report(), printed.entry(0) + printed.entry(1));
}

TEST(PagePrint, PrintsTypedTextOfTheShownPage) {
  PrintedBook printed(2);
  printed.options([](Dialog& d) {
    d.click(po::FirstField + 2);  // no description
    d.click(po::FirstField + 7);  // no place
  });
  // The spread runs inside openDetailSpread(), so its steps are set first. It prints while the
  // typed header is only in the control, then leaves for the table of contents.
  printed.book.script().onDialog("DETAIL_DLG", [](Dialog& d) {
    d.setText(detail::RightHeader, "Typed, not stored");
    d.click(core::spread::PrintRight);
    d.click(core::spread::TableOfContents);
  });
  printed.book.script().answer(kIncompleteEntryQuestion, "Warning", platform::Answer::Yes);
  printed.book.window().openDetailSpread(0);
  // Spread 0 shows entry 1 on its right page. Unlike an entry in the book report, the printed page
  // has no blank line at its end.
  const core::BookRecord& r = printed.book.window().dataFile().recordAt(1);
  EXPECT_EQ(printed.report(), "Date\r\n   " + r.field(0) +
                                  "\r\nHeader\r\n   Typed, not stored\r\n" +
                                  "Category\r\n   Oil\r\nCost\r\n   " + r.field(4) +
                                  "\r\nTotal\r\n   " + r.field(5) + "\r\nOdometer\r\n   1200\r\n");
}

// Entries built in memory, reported with the options set directly.
class Report : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    platform::testing::UseTestPrinter({folder.file("printout.pdf")});
    reports::StartReports(ExpenseReportLayout());
  }
  void TearDown() override { platform::testing::ClearTestPrinter(); }
  void add(const std::string& date, const std::string& header, const std::string& category) {
    auto record = std::make_unique<core::BookRecord>(core::kExpenseFieldCount);
    for (const std::string& field : {date, header, std::string(), category}) {
      record->appendField(field);
    }
    records.addRecord(std::move(record), core::kExpenseFieldCount);
  }
  // Only these fields, in rows.
  void print(std::vector<int> fields) {
    reports::PrintOptions& options = reports::TheReportSettings().options;
    for (int i = 0; i < 8; ++i) options.setWord(i, 0);
    for (int i : fields) options.setWord(i, 1);
    reports::AdoptPrintOptions(options);
  }
  // The text form of the report, which the report written as it is laid out (in rows or in
  // columns) gives byte for byte.
  std::string text(std::vector<std::string> groups) {
    reports::ReportPrinter printer;
    reports::BookSource source{records, core::DateFormat::YearMonthDay, std::move(groups)};
    // A table's columns last until its text is written.
    const reports::ColumnList columns = reports::TheReportSettings().columns;
    const std::string built = reports::BuildBookReport(source, printer)->textForm();
    reports::TheReportSettings().columns = columns;
    reports::StringOutput streamed;
    EXPECT_TRUE(reports::WriteBookReport(source, printer, streamed));
    EXPECT_EQ(streamed.text, built);
    // A table written as it is laid out releases its columns as one written whole does.
    EXPECT_TRUE(reports::TheReportSettings().columns.empty());
    return built;
  }

  testsupport::TempFolder folder;
  core::RecordCollection records;
};

TEST_F(Report, GroupsFollowTheirListAndCollectEveryCase) {
  add("1998/01/01", "A", "Fuel");
  add("1998/01/02", "B", "fuel");
  add("1998/01/03", "C", "");
  add("1998/01/04", "D", "Oil");
  add("1998/01/05", "E", "Brakes");
  print({1, 3});
  reports::TheReportSettings().groupField = core::kExpenseCategory;
  const std::string a = "   Header\r\n      A\r\n \r\n";
  const std::string b = "   Header\r\n      B\r\n \r\n";
  // The entry without a category comes first, under EMPTY. The groups then follow the list and
  // match without regard to case, so A and B appear under both Fuel and fuel. Tyres has no entries
  // and gets no title; E is left out, as Brakes is not in the list. Field 3 is chosen, yet the
  // rows do not repeat it under the group title.
  EXPECT_EQ(text({"Fuel", "Oil", "Tyres", "fuel"}),
            "<EMPTY>\r\n   Header\r\n      C\r\n \r\n"
            "Fuel\r\n" +
                a + b + "Oil\r\n   Header\r\n      D\r\n \r\nfuel\r\n" + a + b);
}

TEST_F(Report, GroupedColumnsKeepTheCategoryColumnUnderABlankRow) {
  add("1998/01/02", "A", "Oil");
  add("1998/01/10", "", "Fuel");
  print({0, 1, 3});
  reports::PrintOptions& options = reports::TheReportSettings().options;
  options.setWord(options.rowsWord(), 0);
  options.setWord(options.columnsWord(), 1);
  reports::TheReportSettings().groupField = core::kExpenseCategory;
  reports::ReportPrinter printer;
  ASSERT_TRUE(reports::WidthTest(printer, ExpenseReportLayout(), {0, 1, 3}, nullptr));
  // The date title's style code counts in its padding: one space less than the rows below. Each
  // group starts with a row of one blank cell; an empty header is a blank cell too.
  const std::string blankRow = std::string(14, ' ') + "\r\n";
  // The list decides the order, so Fuel of the 10th precedes Oil of the 2nd. A row takes 14 + 28 +
  // 16 = 58 characters; in the first, 4 spaces finish the date and 28 are the empty header.
  EXPECT_EQ(text({"Fuel", "Oil"}),
            "Date         Header                      Category        \r\n" + blankRow +
                "1998/01/10" + std::string(4 + 28, ' ') + "Fuel            \r\n" + blankRow +
                "1998/01/02    A                           Oil             \r\n");
}

TEST_F(Report, OrderByHeaderPutsEmptyHeadersFirstAndKeepsCreationOrder) {
  add("1998/01/01", "b", "");
  add("1998/01/02", "", "");
  add("1998/01/03", "B", "");
  add("1998/01/04", "a", "");
  print({1});
  reports::TheReportSettings().orderField = core::kExpenseHeader;
  // Case is ignored, so b and B count as equal and keep the order they were added in, after a. An
  // empty header gives two lines of one space: its value and the line that ends the entry.
  EXPECT_EQ(text({}),
            "Header\r\n \r\n \r\nHeader\r\n   a\r\n \r\nHeader\r\n   b\r\n \r\n"
            "Header\r\n   B\r\n \r\n");
}

// Codes inside a field's text (a lone CR, a stray control character) are left out of its lines,
// also when the report is written as it is laid out.
TEST_F(Report, CodesInsideAFieldAreLeftOutOfItsLines) {
  add("1998/01/01",
      "A\x01"
      "B\rC",
      "\x12"
      "Fuel");
  print({1, 3});
  EXPECT_EQ(text({}), "Header\r\n   ABC\r\nCategory\r\n   Fuel\r\n \r\n");
}

// An entry of an older or damaged file may end before the category: it sorts after every entry
// that has one, also after an empty one, whether the category groups or orders the report.
TEST_F(Report, AnEntryThatLacksTheComparedFieldSortsAfter) {
  auto shortEntry = std::make_unique<core::BookRecord>();
  for (const char* field : {"1998/01/01", "S"}) shortEntry->appendField(field);
  records.insert(std::move(shortEntry));
  add("1998/01/02", "E", "");
  add("1998/01/03", "F", "Fuel");
  print({1});
  reports::TheReportSettings().orderField = core::kExpenseCategory;
  EXPECT_EQ(text({}), "Header\r\n   E\r\n \r\nHeader\r\n   F\r\n \r\nHeader\r\n   S\r\n \r\n");
  reports::TheReportSettings().orderField = 0;
  reports::TheReportSettings().groupField = core::kExpenseCategory;
  EXPECT_EQ(text({"Fuel"}),
            "<EMPTY>\r\n   Header\r\n      E\r\n \r\n   Header\r\n      S\r\n \r\n"
            "Fuel\r\n   Header\r\n      F\r\n \r\n");
}

TEST_F(Report, RowsStartANewBlockAfter5000LinesAndPageBreaksFollowEveryEntry) {
  for (int i = 0; i < 300; ++i) add("1998/01/01", "Entry", "Fuel");
  print({0, 1, 2, 3, 4, 5, 6, 7});
  reports::TheReportSettings().pageBreak = true;
  reports::ReportPrinter printer;
  reports::BookSource source{records, core::DateFormat::YearMonthDay, {}};
  auto report = reports::BuildBookReport(source, printer);
  const auto& blocks = static_cast<reports::TextReport&>(*report).blocks();
  // 18 lines an entry: eight names and texts, the blank line and the form feed.
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].size(), 278u * 18);
  EXPECT_EQ(blocks[0].back(), "\f");
  // The form feeds are in the text form as empty lines, also when it is written entry by entry.
  EXPECT_EQ(text({}).find('\f'), std::string::npos);
}

}  // namespace
}  // namespace fendal::testing
