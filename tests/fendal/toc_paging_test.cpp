// Paging the table of contents: spreads of 30 entries, the page labels and the paging buttons.
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "book/detail_spread.h"
#include "tests/fendal/book_fixture.h"

namespace fendal::testing {
namespace {

namespace command = core::command;

constexpr int kFirstButton = core::kFirstSummaryButton;

using platform::KeyStroke;
namespace key = platform::key;

// A button of the table of contents, or a key of "HOTKEYS".
using Action = std::variant<int, KeyStroke>;

// One book size and the actions done on it, with what the table of contents must show after the
// last of them. An empty action list checks the state right after opening.
struct PagingCase {
  const char* name;
  int entries;
  std::vector<Action> actions;
  // The left and right page labels joined by a bar. A spread covers two pages, so the second
  // spread reads 3 and 4.
  std::string labels;
  std::string firstDate;   // the first button
  // Empty when no entry stands there, as on the second spread of 31 entries.
  std::string secondDate;  // the second button
  // Both flags describe the buttons once the actions are done: a spread with nothing before it has
  // paging up disabled, and one with nothing after it has paging down disabled.
  bool pageUp;
  bool pageDown;
};

const KeyStroke kPageDown{key::PageDown};
const KeyStroke kPageUp{key::PageUp};
const KeyStroke kFirst{key::PageUp, platform::Ctrl};
const KeyStroke kLast{key::PageDown, platform::Ctrl};

class TocPaging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(TocPaging, ShowsTheSpreadWithItsLabels) {
  const PagingCase& c = GetParam();
  BookFixture book(c.entries);
  for (const Action& action : c.actions) {
    // get_if gives null for a KeyStroke, so the else branch can call std::get without a throw.
    if (const int* id = std::get_if<int>(&action)) {
      book.window().click(*id);
    } else {
      book.window().pressKey(std::get<KeyStroke>(action));
    }
  }
  EXPECT_EQ(book.pageLabels(), c.labels);
  EXPECT_EQ(book.date(kFirstButton), c.firstDate);
  EXPECT_EQ(book.date(kFirstButton + 1), c.secondDate);
  EXPECT_EQ(book.window().isControlEnabled(command::PageUp), c.pageUp);
  EXPECT_EQ(book.window().isControlEnabled(command::PageDown), c.pageDown);
  // Checked in every case, so the focus must be on the first button even after a click on a paging
  // button or in an empty book.
  EXPECT_EQ(book.window().focusedControl(), kFirstButton);
}

// The dates of entries 1, 2 and 31; entry 31, at index 30, is the first of the second spread.
const std::string k1 = "1998/01/01", k2 = "1998/01/02", k31 = "1998/02/03";

// The sizes sit on the borders of a spread. Thirty entries fill one exactly, so Last stays there;
// the 31st opens a second spread with one entry on it; sixty fill two, so Last shows entry 31 and
// not an empty third spread. Paging past either end leaves the view where it is.
INSTANTIATE_TEST_SUITE_P(
    Spreads, TocPaging,
    ::testing::Values(
        PagingCase{"Empty", 0, {}, "   1|   2", "", "", false, false},
        PagingCase{"EmptyPagedEveryWay",
                   0,
                   {kPageDown, kLast, kPageUp},
                   "   1|   2",
                   "",
                   "",
                   false,
                   false},
        PagingCase{"ThirtyIsOneSpread", 30, {}, "   1|   2", k1, k2, false, false},
        PagingCase{"ThirtyLastStaysOnTheFirst",
                   30,
                   {kLast, command::PageDown},
                   "   1|   2",
                   k1,
                   k2,
                   false,
                   false},
        PagingCase{"ThirtyOneStartsOnTheFirst", 31, {}, "   1|   2", k1, k2, false, true},
        PagingCase{"ThirtyOnePageDown", 31, {command::PageDown}, "   3|   4", k31, "", true, false},
        PagingCase{
            "ThirtyOnePageDownKey", 31, {kPageDown, kPageDown}, "   3|   4", k31, "", true, false},
        PagingCase{
            "ThirtyOneFirstKeyReturns", 31, {kPageDown, kFirst}, "   1|   2", k1, k2, false, true},
        PagingCase{"ThirtyOnePageUpReturns",
                   31,
                   {command::PageDown, command::PageUp},
                   "   1|   2",
                   k1,
                   k2,
                   false,
                   true},
        PagingCase{"ThirtyOneLastKey", 31, {kLast}, "   3|   4", k31, "", true, false},
        PagingCase{"SixtyLastIsTheSecondSpread",
                   60,
                   {command::Last},
                   "   3|   4",
                   "1998/02/03",
                   "1998/02/04",
                   true,
                   false},
        PagingCase{"SixtyOneLastThenFirstButton",
                   61,
                   {command::Last, command::First},
                   "   1|   2",
                   k1,
                   k2,
                   false,
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TocButtons, AShownRowHasTheExpenseBooksFourColumns) {
  BookFixture book(31);
  const auto& columns = book.button(kFirstButton + 1).columns();
  // These two fatal checks guard the loop below, which dereferences the optional and indexes it up
  // to 3.
  ASSERT_TRUE(columns.has_value());
  ASSERT_EQ(columns->size(), 4u);
  const std::pair<std::string, int> expected[] = {
      {"1998/01/02", 65}, {"Oil", 76}, {"1.01", 55}, {"2.01", 66}};
  for (std::size_t n = 0; n < 4; ++n) {
    EXPECT_EQ((*columns)[n].text, expected[n].first);
    EXPECT_EQ((*columns)[n].width, expected[n].second);
    EXPECT_EQ((*columns)[n].leftAligned, n < 2);
  }
}

TEST(TocButtons, EveryEmptyButtonStandsForThePositionAfterTheLast) {
  BookFixture book(32);
  book.window().click(command::PageDown);
  EXPECT_EQ(book.window().recordIndexOfButton(kFirstButton), 30);
  EXPECT_EQ(book.window().recordIndexOfButton(kFirstButton + 1), 31);
  // The spread starts at index 30, so only its first two buttons hold entries. The others give the
  // count, 32, and not the 34 or 59 that their places would suggest.
  EXPECT_EQ(book.window().recordIndexOfButton(kFirstButton + 4), 32);
  EXPECT_EQ(book.window().recordIndexOfButton(kFirstButton + 29), 32);
  // Clicking one opens the detail spread on a new entry after the last: 32 is even, so the
  // spread starts there.
  int shownFirst = -1;
  // The index starts at -1, so a click that opens no spread fails the check below.
  book.script().onDialog("DETAIL_DLG", [&](platform::Dialog& spread) {
    shownFirst = static_cast<core::DetailSpread&>(spread).firstIndex();
    spread.end(1);
  });
  book.window().click(kFirstButton + 4);
  EXPECT_EQ(shownFirst, 32);
  // Opening the spread past the last entry and ending it untouched adds nothing to the book.
  EXPECT_EQ(book.window().dataFile().count(), 32);
}

}  // namespace
}  // namespace fendal::testing
