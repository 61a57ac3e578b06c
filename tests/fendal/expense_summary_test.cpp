// The expense book's summary window, opened from the table of contents.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/expense_record.h"
#include "fendal/fendal_book_window.h"
#include "platform/os/file.h"
#include "platform/testing/testing.h"
#include "platform/ui/bitmap.h"
#include "reports/engine/report_target.h"
#include "reports/summary/summary_dialog.h"
#include "tests/fendal/book_fixture.h"
#include "tests/support/empty_summary.h"

namespace fendal::testing {
namespace {

namespace summary = reports::summary;
using reports::ChartWindow;
using reports::chart_button::Close;

constexpr int kSummaryCommandId = kSummaryCommand;

// Puts one record per pair of category and cost straight into the book's data file, with a date
// that follows from its position. Call it before OpenSummary, so that the summary is made from
// these entries.
void AddEntries(BookFixture& book,
                const std::vector<std::pair<std::string, std::string>>& entries) {
  int i = 0;
  for (const auto& [category, cost] : entries) {
    auto record = std::make_unique<core::BookRecord>(core::kExpenseFieldCount);
    // The fields are appended by position: date, two fixed texts, category, cost. The summary
    // groups by the fourth and adds up the fifth.
    for (const std::string& field :
         {EntryDate(i++), std::string("Entry"), std::string("Service"), category, cost}) {
      record->appendField(field);
    }
    book.window().dataFile().addRecord(std::move(record));
  }
}

// Opens the summary by its command and returns it still open. The click does not wait for the
// window to close, so the tests work on it directly instead of through a script handler; the book
// window stays disabled until OK is clicked in the summary.
reports::SummaryWindow& OpenSummary(BookFixture& book) {
  book.window().click(kSummaryCommandId);
  reports::SummaryWindow* window = book.window().summaryWindow();
  EXPECT_NE(window, nullptr);
  EXPECT_TRUE(window->exists());
  return *window;
}

TEST(ExpenseSummary, AnEmptyBookShowsZeroTotalsAndOpensNoChart) {
  BookFixture book(0);
  reports::SummaryWindow& window = OpenSummary(book);
  EXPECT_FALSE(book.window().isEnabled());
  EXPECT_EQ(window.check(summary::SortByValue), platform::kChecked);
  testsupport::ExpectEmptySummary(window);
  window.click(platform::kOk);
  // The window object outlasts its closing, so its state can still be asked for through the
  // reference.
  EXPECT_FALSE(window.isOpen());
  EXPECT_TRUE(book.window().isEnabled());
}

// Categories are the same only if their first 14 characters match byte for byte. Both maintenance
// entries become "Maintenance AB" and are added up as 40 + 20 = 60, while "Fuel" and "fuel" stay
// apart.
TEST(ExpenseSummary, CategoriesByteForByteCutToFourteenCharacters) {
  BookFixture book(0);
  AddEntries(book, {{"Fuel", "10"},
                    {"fuel", "30.5"},
                    {"Maintenance ABC1", "40"},
                    {"Maintenance ABC2", "20"},
                    {"Fuel", "0"}});
  reports::SummaryWindow& window = OpenSummary(book);
  // Capitals come before small letters in byte order, so "fuel" is last. The rows are not ordered
  // by amount, as the sums 10, 60 and 30.5 show.
  EXPECT_EQ(window.text(summary::Keys), "Fuel\r\nMaintenance AB\r\nfuel\r\n");
  EXPECT_EQ(window.text(summary::Counts), "2\r\n2\r\n1\r\n");
  EXPECT_EQ(window.text(summary::Sums), "10.00\r\n60.00\r\n30.50\r\n");
  // Shares of the total 100.50, rounded to one decimal: 10 / 100.5 is 9.95 percent, shown as 10.0,
  // and 60 / 100.5 gives 59.7. The entry costing 0 counts as a transaction but adds nothing here.
  EXPECT_EQ(window.text(summary::Percents), "10.0\r\n59.7\r\n30.3\r\n");
  EXPECT_EQ(window.text(summary::TotalCount), "5");
  EXPECT_EQ(window.text(summary::TotalSum), "100.50");
  window.click(platform::kOk);
}

TEST(ExpenseSummary, ChartsOpenOnceStackAndComeBackAfterClosing) {
  BookFixture book(0);
  AddEntries(book, {{"Insurance and tax", "0.00"}, {"Fuel", "12.50"}, {"Fuel", "1"}});
  reports::SummaryWindow& window = OpenSummary(book);
  window.click(summary::CountChart);
  ChartWindow* count = window.countChart();
  ASSERT_NE(count, nullptr);
  // A second click while the chart is open keeps the same window and makes no new one.
  window.click(summary::CountChart);
  EXPECT_EQ(window.countChart(), count);
  EXPECT_EQ(count->caption(), "Chart Window");
  EXPECT_EQ(*count->chart().title(), "CATEGORIES-TRANSACTION COUNT GRAPH");
  EXPECT_FALSE(count->showingPie());
  // By value: Fuel (2) before the insurance (1), whose label is cut to 12 characters.
  EXPECT_EQ(count->chart().items().item(0).label, "Fuel");
  EXPECT_EQ(count->chart().items().item(1).label, "Insurance an");

  window.click(summary::SumChart);
  ChartWindow* sums = window.sumChart();
  ASSERT_NE(sums, nullptr);
  EXPECT_EQ(sums->chart().items().item(0).value, 13.5);
  // A category whose sum is 0 gets the value 0.001 in the chart, while Fuel has its plain sum,
  // 12.50 + 1.
  EXPECT_EQ(sums->chart().items().item(1).value, 0.001);
  // The frames touch: the second starts on the first one's last row.
  EXPECT_EQ(count->screenRect(), (platform::Rect{0, 0, 500, 300}));
  EXPECT_EQ(sums->screenRect(), (platform::Rect{0, 299, 500, 599}));

  count->click(Close);
  // The closing is completed by a posted message, so the summary lets go of the chart only once
  // the messages are delivered.
  platform::testing::Script::deliverPostedMessages();
  EXPECT_EQ(window.countChart(), nullptr);
  window.setCheck(summary::SortByValue, platform::kUnchecked);
  window.click(summary::SortByName);
  window.click(summary::CountChart);
  ASSERT_NE(window.countChart(), nullptr);
  // Fuel comes first by name as it does by value, again with its two entries.
  EXPECT_EQ(window.countChart()->chart().items().item(0).label, "Fuel");
  EXPECT_EQ(window.countChart()->chart().items().item(0).value, 2);
  // Closing the summary closes its charts and gives the book window back.
  window.click(platform::kOk);
  EXPECT_EQ(window.countChart(), nullptr);
  EXPECT_EQ(window.sumChart(), nullptr);
  EXPECT_TRUE(book.window().isEnabled());
}

TEST(ExpenseSummary, TheKeysFollowThePercentColumnWhenItScrolls) {
  BookFixture book(0);
  std::vector<std::pair<std::string, std::string>> entries;
  // Numbers from 100 to 139 keep the names equally long, so byte order is number order. At 12
  // characters they stay under the cut at 14, which leaves 40 separate lines, enough to scroll.
  for (int i = 0; i < 40; ++i) entries.push_back({"Category " + std::to_string(100 + i), "1.00"});
  AddEntries(book, entries);
  reports::SummaryWindow& window = OpenSummary(book);
  for (int id : {summary::Keys, summary::Counts, summary::Sums, summary::Percents}) {
    EXPECT_EQ(window.firstVisibleLine(id), 0) << id;
  }
  window.scrollToLine(summary::Percents, 7);
  // Scrolling the column from code is followed by the notification by hand, as it is this message
  // that makes the other three columns follow.
  window.command(summary::Percents, platform::notify::Scroll);  // as the scroll bar reports it
  for (int id : {summary::Keys, summary::Counts, summary::Sums}) {
    EXPECT_EQ(window.firstVisibleLine(id), 7) << id;
  }
  window.click(platform::kOk);
}

// The wheel over any of the four columns scrolls them all, a line per notch as the percent
// column's own bar does.
TEST(ExpenseSummary, TheWheelOverAnyColumnScrollsThemAll) {
  BookFixture book(0);
  std::vector<std::pair<std::string, std::string>> entries;
  for (int i = 0; i < 40; ++i) entries.push_back({"Category " + std::to_string(100 + i), "1.00"});
  AddEntries(book, entries);
  reports::SummaryWindow& window = OpenSummary(book);
  const int columns[] = {summary::Keys, summary::Counts, summary::Sums, summary::Percents};
  int last = 0;
  for (int over : columns) {
    SCOPED_TRACE(over);
    window.turnWheel(over, 1);
    const int first = window.firstVisibleLine(summary::Percents);
    // Each notch has to go beyond the line reached over the previous column, so a column that
    // ignored the wheel would fail here even though all four still agree.
    EXPECT_GT(first, last);
    for (int id : columns) EXPECT_EQ(window.firstVisibleLine(id), first) << id;
    last = first;
  }
  window.click(platform::kOk);
}

// A focused picture button still shows its picture: the focus adds only its dotted outline,
// three pixels inside the edge.
TEST(ExpenseSummary, AFocusedPictureButtonKeepsItsPicture) {
  BookFixture book(0);
  reports::SummaryWindow& window = OpenSummary(book);
  for (int id : {summary::CountChart, summary::SumChart, summary::PrintSummary}) {
    SCOPED_TRACE(id);
    // The focus is moved to OK first, so that the plain picture is taken of a button without
    // focus.
    window.focus(platform::kOk);
    const platform::Bitmap plain = platform::testing::Snapshot(window, id);
    window.focus(id);
    ASSERT_EQ(window.focusedControl(), id);
    const platform::Bitmap focused = platform::testing::Snapshot(window, id);
    ASSERT_EQ(focused.pixelSize(), plain.pixelSize());
    const auto [w, h] = plain.pixelSize();
    // Positions 3 and size - 4 both have three pixels outside them: with a size of 40, 3 and 36.
    const auto onOutline = [](int at, int size) { return at == 3 || at == size - 4; };
    int outline = 0;
    int inside = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (focused.pixel(x, y) == plain.pixel(x, y)) continue;
        // A changed pixel counts as outline if its column or its row is on one of those lines; any
        // other change means that the picture itself was altered.
        ++(onOutline(x, w) || onOutline(y, h) ? outline : inside);
      }
    }
    // Without this check a button that shows no focus at all would pass.
    EXPECT_GT(outline, 0);
    EXPECT_EQ(inside, 0);
  }
  window.click(platform::kOk);
}

// The summary printed to a text file: the column titles padded to 24, 12, 12 and 12 characters,
// a line per category, the blank row and the totals.
std::string PrintedSummary(BookFixture& book, reports::SummaryWindow& window) {
  // The answers for the target dialog and the file choice must be in place before the print click,
  // which runs through both.
  book.script().onDialog("PRT_TARGET", [](platform::Dialog& d) {
    d.click(reports::target::ToFile);
    d.click(platform::kOk);
  });
  book.script().chooseFile("summary.txt");
  window.click(summary::PrintSummary);
  std::string bytes;
  // EXPECT_ is used because the ASSERT_ macros work only in functions that return void.
  EXPECT_TRUE(platform::ReadWholeFile("summary.txt", bytes));
  return bytes;
}

TEST(ExpenseSummary, PrintsTheSummaryToATextFile) {
  const std::string header = "Categories              Count       Total       Percent     \r\n";
  const std::string blank = std::string(24, ' ') + "\r\n";
  {
    // The empty book has a scope of its own, so it is gone before the second one is made.
    BookFixture book(0);
    reports::SummaryWindow& window = OpenSummary(book);
    // Without categories the blank row follows the titles at once, and the count is printed as 00.
    EXPECT_EQ(PrintedSummary(book, window),
              header + blank + "   Count:               00          Total:      0.00        \r\n");
    window.click(platform::kOk);
  }
  BookFixture book(0);
  AddEntries(book, {{"Fuel", "1234.5"}, {"Oil", "10"}, {"Fuel", "5"}});
  reports::SummaryWindow& window = OpenSummary(book);
  // Fuel is 1234.5 + 5 = 1,239.50, which is 99.2 percent of 1,249.50. Amounts are printed with a
  // thousands separator, and each cell is filled with spaces to its column's width.
  EXPECT_EQ(PrintedSummary(book, window),
            header +
                "Fuel                    2           1,239.50    99.2        \r\n"
                "Oil                     1           10.00        0.8        \r\n" +
                blank + "   Count:               3           Total:      1,249.50    \r\n");
  window.click(platform::kOk);
}

}  // namespace
}  // namespace fendal::testing
