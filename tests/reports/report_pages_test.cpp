/*
 * Checks how a report is cut into pages and how it is written as text, without a printer. For
 * pages, a report is filled, measured and then prepared, in that order, since preparing needs the
 * number of lines that fit. The text form needs no measuring.
 */
#include <gtest/gtest.h>

#include "platform/ui/bitmap.h"
#include "reports/engine/line_style.h"
#include "reports/engine/report_settings.h"
#include "reports/engine/table_report.h"
#include "reports/engine/text_report.h"

namespace reports {
namespace {

// Measures `report` so that a page holds `lines` lines.
void MeasureFor(Report& report, int lines) {
  platform::Bitmap surface(1, 1);
  platform::DrawingContext dc(surface);
  const platform::FontMetrics m = dc.metrics();
  // A table report gives one line of each page to its header row, so it gets room for one more.
  report.measure(
      dc, (lines + (dynamic_cast<TableReport*>(&report) ? 1 : 0)) * (m.height + m.externalLeading));
  ASSERT_EQ(report.linesPerPage(), lines);
}

ReportBlock Lines(int n, const std::string& text = "x") {
  return ReportBlock(static_cast<std::size_t>(n), text);
}

TEST(PagePreparation, FormFeedsAndPadding) {
  const std::string ff(1, kFormFeed);
  struct Case {
    const char* name;
    ReportBlock block;
    ReportBlock prepared;
    int pages;
  };
  // With 3 lines to a page, 4 lines are filled up to 6. A form feed becomes a blank and moves what
  // follows to the next page: after "a", two blanks fill the page and "b" starts the second. On
  // the last line there is nothing to fill.
  const std::vector<Case> cases = {
      {"a block of 0 lines gives no page", {}, {}, 0},
      {"linesPerPage + 1 is padded to two pages", Lines(4), {"x", "x", "x", "x", " ", " "}, 2},
      {"form feed at the top of a page", {ff}, {" ", " ", " "}, 1},
      {"form feed on the last line of a page",
       {"a", "b", ff + "c", "d"},
       {"a", "b", " c", "d", " ", " "},
       2},
      {"form feed mid page", {"a", ff, "b"}, {"a", " ", " ", "b", " ", " "}, 2},
  };
  for (const Case& c : cases) {
    TextReport report("Printing Data");
    report.currentBlock() = c.block;
    MeasureFor(report, 3);
    report.preparePages();
    EXPECT_EQ(report.blocks()[0], c.prepared) << c.name;
    EXPECT_EQ(report.pageCount(), c.pages) << c.name;
  }
}

TEST(PagePreparation, EveryBlockStartsAPage) {
  TextReport report("Printing Data");
  report.currentBlock() = Lines(1);
  report.startBlock();
  report.startBlock();
  report.currentBlock() = Lines(4);
  MeasureFor(report, 3);
  report.preparePages();
  // The blocks of 1, 0 and 4 lines give 1, 0 and 2 pages; an empty block adds none.
  EXPECT_EQ(report.pageCount(), 3);
}

TEST(TextFileForm, TextReportLinesAsTheyStand) {
  TextReport report("Printing Data");
  report.currentBlock() = {std::string(1, kItalicUnderlined) + "Date", "   1996/01/02",
                           std::string(1, kFormFeed), "caf\xe9\tx"};
  report.startBlock();
  report.currentBlock() = {"next"};
  EXPECT_EQ(report.textForm(), "Date\r\n   1996/01/02\r\n\r\ncaf\xe9x\r\nnext\r\n");
}

// A code anywhere in a line of any length is left out, and a line without one is written as it
// stands: lines that end inside, on and past each group of eight characters.
TEST(TextFileForm, ACodeIsLeftOutWhereverItStands) {
  const auto textForm = [](const std::string& line) {
    TextReport report("Printing Data");
    report.currentBlock() = {"-" + line};
    return report.textForm();
  };
  for (std::size_t length = 1; length <= 20; ++length) {
    // A byte above 127 is negative where char is signed, so a careless comparison would take it
    // for a code.
    const std::string plain(length, '\xff');
    EXPECT_EQ(textForm(plain), "-" + plain + "\r\n") << length;
    for (std::size_t at = 0; at < length; ++at) {
      std::string line = plain;
      line[at] = '\x1f';
      EXPECT_EQ(textForm(line), "-" + std::string(length - 1, '\xff') + "\r\n")
          << length << " " << at;
    }
  }
}

TEST(TextFileForm, TableReportPadsToTextWidths) {
  ResetReportSettings();
  TheReportSettings().columns = {{std::string(1, kItalicUnderlined) + "Date", 0, 6},
                                 {"Cost", 0, 6}};
  TableReport report("Printing Data");
  // A cell longer than its column is written whole and without padding, and a row with a single
  // cell ends after it.
  report.rows() = {{"96/1", "12.00"}, {"far too long", "1"}, {"x"}};
  // The date title's style code counts when padding, so its column is one character narrower.
  EXPECT_EQ(report.textForm(),
            "Date "
            "Cost  \r\n"
            "96/1  "
            "12.00 \r\n"
            "far too long"
            "1     \r\n"
            "x     \r\n");
  // Making the text uses up the shared columns, just as printing does.
  EXPECT_TRUE(TheReportSettings().columns.empty());
}

}  // namespace
}  // namespace reports
