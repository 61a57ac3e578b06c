// The trip book's summary by month, opened from the table of contents.
#include "pathwik/trip_summary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "book/book_window.h"
#include "core/type_registry.h"
#include "reports/summary/summary_dialog.h"
#include "tests/pathwik/trip_book_fixture.h"
#include "tests/support/empty_summary.h"

namespace pathwik::testing {
namespace {

namespace summary = reports::summary;

reports::SummaryWindow& OpenSummary(TripBookFixture& book) {
  book.window().click(core::command::Summary);
  reports::SummaryWindow* window = book.window().summaryWindow();
  EXPECT_NE(window, nullptr);
  EXPECT_TRUE(window != nullptr && window->exists());
  EXPECT_FALSE(book.window().isEnabled());
  return *window;
}

// Keeps the template's order and skips statics without text, so that a test compares the captions
// alone.
std::vector<std::string> StaticTexts(const platform::DialogTemplate& t) {
  std::vector<std::string> texts;
  for (const auto& control : t.controls) {
    if (control.kind == platform::ControlKind::Static && !control.text.empty()) {
      texts.push_back(control.text);
    }
  }
  return texts;
}

// The template is compared before there is a book or a window. The open window then shows what the
// trip book makes of it: the first sort choice reads Month, and the print button is absent.
TEST(TripSummary, TheWindowIsTheTripBooksWithoutPrintSummary) {
  const platform::DialogTemplate t = reports::SummaryDialogTemplate(TripSummary());
  EXPECT_EQ(t.caption, "SUMMARY WINDOW");
  EXPECT_EQ(t.cx, 287);
  EXPECT_EQ(t.cy, 204);
  EXPECT_EQ(StaticTexts(t),
            (std::vector<std::string>{"Month", "Count", "Distance", "Percent", "Totals:", "100%",
                                      "Sort by:", "Count:", "Distance:"}));
  TripBookFixture book({});
  reports::SummaryWindow& window = OpenSummary(book);
  EXPECT_EQ(window.text(summary::SortByName), "Month");
  EXPECT_FALSE(window.hasControl(summary::PrintSummary));
  window.click(platform::kOk);
}

// Months across two years, in the order of their keys; a month of one trip shows the distance as
// stored, a month of several the formatted sum.
TEST(TripSummary, OneLinePerMonthInKeyOrder) {
  // February has 10.00 + 0.5 = 10.50 and December 1,000.00 + 2.50 = 1,002.50. Of the total
  // 1,020.00, February's share is 1.03 percent, shown as 1.0, and January's 7 is 0.69, shown as
  // 0.7. Shares below ten get a leading space, so that the column lines up.
  TripBookFixture book({{"1999/01/05", "Office", "7", ""},
                        {"1998/12/31", "Home", "1,000.00", ""},
                        {"1998/02/01", "Work", "10.00", ""},
                        {"1998/12/01", "Shop", "2.50", ""},
                        {"1998/02/20", "Beach", "0.5", ""},
                        {"1998/10/10", "Park", "0", ""}});
  reports::SummaryWindow& window = OpenSummary(book);
  EXPECT_EQ(window.text(summary::Keys), "1998/02\r\n1998/10\r\n1998/12\r\n1999/01\r\n");
  EXPECT_EQ(window.text(summary::Counts), "2\r\n1\r\n2\r\n1\r\n");
  EXPECT_EQ(window.text(summary::Sums), "10.50\r\n0\r\n1,002.50\r\n7\r\n");
  EXPECT_EQ(window.text(summary::Percents), " 1.0\r\n 0.0\r\n98.3\r\n 0.7\r\n");
  EXPECT_EQ(window.text(summary::TotalCount), "6");
  EXPECT_EQ(window.text(summary::TotalSum), "1,020.00");

  window.click(summary::CountChart);
  window.click(summary::SumChart);
  ASSERT_NE(window.countChart(), nullptr);
  ASSERT_NE(window.sumChart(), nullptr);
  EXPECT_EQ(*window.countChart()->chart().title(), "MONTHS-TRIPS COUNT GRAPH");
  EXPECT_EQ(*window.sumChart()->chart().title(), "MONTHS-TRIPS DISTANCE GRAPH");
  // By value: the longest month first, the month of no distance last with its own slot.
  const auto& sums = window.sumChart()->chart().items();
  // February's 10.5 and January's 7 lie between the two items checked. October's sum is 0, but its
  // item holds 0.001, so a month without distance is not dropped from the chart.
  EXPECT_EQ(sums.item(0).label, "1998/12");
  EXPECT_EQ(sums.item(0).value, 1002.5);
  EXPECT_EQ(sums.item(3).label, "1998/10");
  EXPECT_EQ(sums.item(3).value, 0.001);
  window.click(platform::kOk);
  EXPECT_TRUE(book.window().isEnabled());
}

TEST(TripSummary, AnEmptyBookShowsZeroTotalsAndOpensNoChart) {
  TripBookFixture book({});
  reports::SummaryWindow& window = OpenSummary(book);
  testsupport::ExpectEmptySummary(window);
  window.click(platform::kOk);
  EXPECT_FALSE(window.isOpen());
  EXPECT_TRUE(book.window().isEnabled());
}

// The frame's close box, clicked while the summary and a chart are open over the disabled book
// window, closes them before it closes the book, which is saved as at every close.
TEST(TripSummary, TheFramesCloseClosesTheSummaryAndItsChartFirst) {
  TripBookFixture book({{"1998/02/01", "Work", "10.00", ""}});
  reports::SummaryWindow& window = OpenSummary(book);
  window.click(summary::SumChart);
  ASSERT_NE(window.sumChart(), nullptr);
  platform::testing::CloseFromWindowManager(book.window());
  EXPECT_TRUE(book.frame().isClosed());
  EXPECT_FALSE(window.isOpen());
  EXPECT_EQ(window.sumChart(), nullptr);
  EXPECT_FALSE(book.window().hasBook());
  EXPECT_TRUE(book.folder().exists("DATA.$$$"));
  EXPECT_TRUE(platform::testing::VisibleWindowCaptions().empty());
}

// The test opens no book and registers nothing itself, so the seven types from 1980 to 1986 must
// be known already.
TEST(TripSummary, TheChartTypesAreRegisteredAtStart) {
  for (std::uint16_t type = 1980; type <= 1986; ++type) {
    EXPECT_TRUE(core::IsRegistered(type)) << type;
  }
}

}  // namespace
}  // namespace pathwik::testing
