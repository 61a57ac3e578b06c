// The expense book's detail spread: opening and New, paging with a changed date, the leave-page
// question, blank pages, when balances are recomputed, Delete, the validity checks, Today and the
// calendar, Record, new categories and right-click help.
#include <gtest/gtest.h>

#include <functional>

#include "aids/calendar_dialog.h"
#include "aids/category_list.h"
#include "aids/date_format.h"
#include "book/search_dialog.h"
#include "core/date_field.h"
#include "core/expense_record.h"
#include "fendal/detail_dialog.h"
#include "fendal/expense_record_page.h"
#include "platform/os/clock.h"
#include "platform/ui/first_paint.h"
#include "tests/fendal/book_fixture.h"

namespace fendal::testing {
namespace {

using platform::Answer;
namespace spread = core::spread;
namespace command = core::command;

constexpr const char* kConfirmDelete = "Are you sure that you want to Delete the item?";

// A book of `entries` entries whose categories Fuel and Oil are known, and the spread run on it.
class Spread {
 public:
  // The book is built first, in the initializer, and the categories are added to it afterwards.
  // Both lists get the same two names because a category field and a filter read separate lists,
  // and the tests below count on exactly Fuel and Oil being there before the spread opens.
  explicit Spread(int entries) : book_(entries) {
    for (const char* category : {"Fuel", "Oil"}) {
      aids::Categories().insert(category);
      aids::FilterCategories().insert(category);
    }
  }

  // Runs the spread on entry `index`; `work` drives it and ends it.
  void run(int index, const std::function<void(ExpenseRecordPage&)>& work) {
    // The handler has to be registered before the spread is opened, since opening it is what runs
    // the handler. It holds work by reference, which is sound because work outlives the call that
    // opens the spread. The cast is unchecked: it relies on DETAIL_DLG being run as an
    // ExpenseRecordPage.
    book_.script().onDialog(
        "DETAIL_DLG", [&work](platform::Dialog& d) { work(static_cast<ExpenseRecordPage&>(d)); });
    book_.window().openDetailSpread(index);
  }

  BookFixture& book() { return book_; }
  platform::testing::Script& script() { return book_.script(); }
  core::DataFile& data() { return book_.window().dataFile(); }
  // Field `field` of every entry, in book order.
  std::vector<std::string> column(int field) {
    // The fields are read from the book at the time of the call, so an entry that is out of the
    // book for the moment is missing from the result, and the order is that of the book after any
    // move.
    std::vector<std::string> texts;
    for (int i = 0; i < data().count(); ++i) texts.push_back(data().recordAt(i).field(field));
    return texts;
  }

 private:
  BookFixture book_;
};

using Texts = std::vector<std::string>;

// Both pages' dates, as shown.
std::string Dates(const platform::Dialog& d) {
  // A page without an entry contributes an empty string, so a spread with only its left page
  // filled gives the date and a bar, and a blank spread gives the bar alone.
  return d.text(detail::LeftDate) + "|" + d.text(detail::RightDate);
}

struct OpenCase {
  const char* name;
  int entries;
  // Counted from 0. An index equal to entries asks for the new spot after the last entry, and a
  // larger one is taken as that same spot.
  int index;
  int command;  // pressed after opening, 0 for none
  std::string dates;
  int focus;
  bool pageUp;
  bool pageDown;
  std::string labels;
};

class SpreadOpening : public ::testing::TestWithParam<OpenCase> {};

// Each case opens the spread, presses at most one command and compares dates, focus, paging
// buttons and labels before leaving through the table of contents.
TEST_P(SpreadOpening, ShowsTheSpreadWithTheFocusOnItsPage) {
  const OpenCase& c = GetParam();
  Spread spread(c.entries);
  spread.run(c.index, [&](ExpenseRecordPage& d) {
    if (c.command != 0) d.click(c.command);
    EXPECT_EQ(Dates(d), c.dates);
    EXPECT_EQ(d.focusedControl(), c.focus);
    EXPECT_EQ(d.isControlEnabled(spread::PageUp), c.pageUp);
    EXPECT_EQ(d.isControlEnabled(spread::PageDown), c.pageDown);
    EXPECT_EQ(d.text(core::kLeftPageLabel) + "|" + d.text(core::kRightPageLabel), c.labels);
    d.click(spread::TableOfContents);
  });
  // Looking at a blank page must not store anything, so the book has as many entries as before
  // even in the cases that open or press New.
  EXPECT_EQ(spread.data().count(), c.entries);
  EXPECT_TRUE(spread.book().window().isVisible());
}

// A spread starts at an even index. Entry 7 is therefore shown on the right, with entry 6 on its
// left.
const std::string k6 = EntryDate(6) + "|" + EntryDate(7);
const std::string kLeftOnly2 = EntryDate(2) + "|";
const std::string kLeftOnly4 = EntryDate(4) + "|";

// A label is the index plus one, padded to four places. With three entries the new spot is index
// 3, the right page beside entry 2, so the labels are 3 and 4 and the focus goes right. With four
// entries it is index 4, a blank spread of its own. PageDown depends on the right page being
// filled, not on more entries following: TwoEntries can page down to a blank spread, while
// LastOnFive, whose right page is empty, cannot. PageUp is off only on the first spread.
INSTANTIATE_TEST_SUITE_P(
    Entries, SpreadOpening,
    ::testing::Values(
        OpenCase{"EighthEntryOnTheRight", 8, 7, 0, k6, detail::RightDate, true, true, "   7|   8"},
        OpenCase{"NewOnThree", 3, 3, 0, kLeftOnly2, detail::RightDate, true, false, "   3|   4"},
        OpenCase{"NewOnFour", 4, 4, 0, "|", detail::LeftDate, true, false, "   5|   6"},
        OpenCase{"EmptyBook", 0, 0, 0, "|", detail::LeftDate, false, false, "   1|   2"},
        OpenCase{"IndexBeyondTheBook", 2, 9, 0, "|", detail::LeftDate, true, false, "   3|   4"},
        OpenCase{"NewButtonOnThree", 3, 0, command::New, kLeftOnly2, detail::RightDate, true, false,
                 "   3|   4"},
        OpenCase{"NewButtonOnFour", 4, 0, command::New, "|", detail::LeftDate, true, false,
                 "   5|   6"},
        OpenCase{"LastOnFive", 5, 0, command::Last, kLeftOnly4, detail::LeftDate, true, false,
                 "   5|   6"},
        OpenCase{"FirstFromTheEighth", 8, 7, command::First, EntryDate(0) + "|" + EntryDate(1),
                 detail::LeftDate, false, true, "   1|   2"},
        OpenCase{"PageUpFromTheEighth", 8, 7, spread::PageUp, EntryDate(4) + "|" + EntryDate(5),
                 detail::LeftDate, true, true, "   5|   6"},
        OpenCase{"TwoEntries", 2, 0, 0, EntryDate(0) + "|" + EntryDate(1), detail::LeftDate, false,
                 true, "   1|   2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpreadPaging, EscapeLeavesTheSpreadOpen) {
  Spread spread(2);
  spread.run(0, [](ExpenseRecordPage& d) {
    d.pressKey({platform::key::Escape});
    EXPECT_TRUE(d.isVisible());
    d.click(spread::TableOfContents);
  });
}

TEST(SpreadPaging, AChangedDateMovesItsEntryAndTheNextSpreadFollowsTheNewOrder) {
  Spread spread(4);
  spread.run(0, [](ExpenseRecordPage& d) {
    // The old date is cleared first so that the eight typed digits go into an empty field and the
    // picture builds the whole date from them.
    d.setText(detail::LeftDate, "");
    d.type(detail::LeftDate, "19980215");  // the picture fills in the slashes
    EXPECT_EQ(d.text(detail::LeftDate), "1998/02/15");
    d.click(spread::PageDown);
    // Leaving the page stores it first and re-sorts the book to Entry 2, Entry 3, Entry 4, Entry
    // 1. The next spread starts at index 2 of that new order, so it shows Entry 4 and then the
    // moved entry. Entry 3 has slid back to the first spread.
    EXPECT_EQ(Dates(d), EntryDate(3) + "|1998/02/15");
    EXPECT_EQ(d.text(detail::RightHeader), "Entry 1");
    d.click(spread::TableOfContents);
  });
  EXPECT_EQ(spread.column(core::kExpenseHeader),
            (Texts{"Entry 2", "Entry 3", "Entry 4", "Entry 1"}));
}

TEST(SpreadPaging, PageDownIsUsableOnceBothDatesOfANewSpreadAreTyped) {
  Spread spread(2);
  // Neither new entry gets a category or a cost, so leaving the spread brings up the question. Yes
  // gives them up and lets the spread close.
  spread.script().answer(kIncompleteEntryQuestion, "WARNING", Answer::Yes);
  spread.run(2, [](ExpenseRecordPage& d) {
    EXPECT_FALSE(d.isControlEnabled(spread::PageDown));
    d.type(detail::LeftDate, "19990101");
    d.type(detail::RightDate, "19990102");
    d.type(detail::LeftHeader, "A");
    EXPECT_TRUE(d.isControlEnabled(spread::PageDown));
    d.click(spread::TableOfContents);
  });
}

TEST(SpreadLeavePage, NoKeepsTheIncompletePageAndStoringAgainReplacesOnlyWhatItShows) {
  Spread spread(3);
  spread.script().answer(kIncompleteEntryQuestion, "WARNING", Answer::No);
  spread.run(0, [&](ExpenseRecordPage& d) {
    // An entry without a cost fails its check, which makes the following PageDown ask the
    // question. The answer No keeps the spread on index 0 with its text intact.
    d.setText(detail::LeftCost, "");
    d.click(spread::PageDown);
    EXPECT_EQ(spread.script().boxes().size(), 1u);
    EXPECT_EQ(d.firstIndex(), 0);
    EXPECT_EQ(d.text(detail::LeftHeader), "Entry 1");
    // The failed entry is out of the book until the page is stored again.
    EXPECT_EQ(spread.data().count(), 2);
    // The right entry was already stored by the first attempt. Changing it now shows that the
    // second attempt replaces that stored entry instead of adding another copy beside it.
    d.setText(detail::RightHeader, "Second");
    d.type(detail::LeftCost, "7");
    d.focus(detail::RightHeader);  // the cost is formatted as the focus leaves it
    d.click(spread::PageDown);
    EXPECT_EQ(d.firstIndex(), 2);
    d.click(spread::TableOfContents);
  });
  // Still three entries in the old order: no duplicate of the right entry and no loss of the left
  // one. The balances run on from the new cost, 7.00, then 7.00 + 1.01 = 8.01, then 8.01 + 1.02 =
  // 9.03.
  EXPECT_EQ(spread.column(core::kExpenseHeader), (Texts{"Entry 1", "Second", "Entry 3"}));
  EXPECT_EQ(spread.column(core::kExpenseCost), (Texts{"7.00", "1.01", "1.02"}));
  EXPECT_EQ(spread.column(core::kExpenseTotal), (Texts{"7.00", "8.01", "9.03"}));
  EXPECT_GE(spread.script().beeps(), 1);
}

TEST(SpreadLeavePage, YesLeavesThePageWithoutTheIncompleteEntry) {
  Spread spread(3);
  spread.script().answer(kIncompleteEntryQuestion, "WARNING", Answer::Yes);
  spread.run(0, [](ExpenseRecordPage& d) {
    // Only the right page is made incomplete. Its entry is lost on Yes, while the left entry of
    // the same spread is kept.
    d.setText(aids::kRightCategoryField, "");
    d.click(spread::TableOfContents);
  });
  EXPECT_EQ(spread.script().boxes().size(), 1u);
  EXPECT_EQ(spread.column(core::kExpenseHeader), (Texts{"Entry 1", "Entry 3"}));
}

TEST(SpreadLeavePage, ABlankedPageRemovesItsEntryWithoutAQuestion) {
  Spread spread(3);
  spread.run(0, [](ExpenseRecordPage& d) {
    // Every field has to be emptied, the balance included, for the page to count as blank. A page
    // with some fields left would be an incomplete entry and would raise the question, for which
    // no answer is scripted here.
    for (int field = 0; field < core::kExpenseFieldCount; ++field) {
      d.setText(d.fieldId(core::kLeft, field), "");
    }
    d.click(spread::PageDown);
    d.click(spread::TableOfContents);
  });
  EXPECT_TRUE(spread.script().boxes().empty());
  EXPECT_EQ(spread.column(core::kExpenseHeader), (Texts{"Entry 2", "Entry 3"}));
}

struct RecomputeCase {
  const char* name;
  int field;
  std::string text;
  std::string lastTotal;  // "0.00": not computed again
};

class SpreadRecompute : public ::testing::TestWithParam<RecomputeCase> {};

TEST_P(SpreadRecompute, BalancesFollowACostChangeOnly) {
  const RecomputeCase& c = GetParam();
  // The third entry lies on the next spread, so the edit on the first spread can reach its balance
  // only through a recomputation of the whole book. It is set before the spread opens.
  Spread spread(3);
  // A stale balance shows whether the totals were computed again.
  spread.data().recordAt(2).replaceField(core::kExpenseTotal, "0.00");
  spread.run(0, [&](ExpenseRecordPage& d) {
    d.setText(c.field, c.text);
    // This stores the first spread and shows the one with the stale balance. Leaving that one
    // stores it as well, so 0.00 must also survive the storing of its own page when no cost has
    // changed.
    d.click(spread::PageDown);
    d.click(spread::TableOfContents);
  });
  EXPECT_EQ(spread.data().recordAt(2).field(core::kExpenseTotal), c.lastTotal);
}

// The entries cost 1.00, 1.01 and 1.02. A left cost of 2.00 gives 2.00 + 1.01 + 1.02 = 4.03, and a
// right cost of 0.01 gives 1.00 + 0.01 + 1.02 = 2.03. SameCost writes the text that is already
// there, which does not count as a change.
INSTANTIATE_TEST_SUITE_P(
    Fields, SpreadRecompute,
    ::testing::Values(RecomputeCase{"Header", detail::LeftHeader, "Changed", "0.00"},
                      RecomputeCase{"SameCost", detail::RightCost, "1.01", "0.00"},
                      RecomputeCase{"LeftCost", detail::LeftCost, "2.00", "4.03"},
                      RecomputeCase{"RightCost", detail::RightCost, "0.01", "2.03"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpreadRecord, StoresANewEntryShowsItsBalanceAndBeepsTwice) {
  Spread spread(2);
  spread.run(2, [&](ExpenseRecordPage& d) {
    // Date, category and cost are enough for an entry to be stored. The header and the other
    // fields stay empty, and no answer to the incomplete-entry question is set up.
    d.type(detail::LeftDate, "19990101");
    d.type(aids::kLeftCategoryField, "Fuel");
    d.type(detail::LeftCost, "10");
    d.click(detail::Record);
    EXPECT_EQ(d.firstIndex(), 2);
    // The two stored entries add up to 1.00 + 1.01 = 2.01, and the new 10 brings the balance to
    // 12.01. Record shows it at once because the spread stays on the same page.
    EXPECT_EQ(d.text(detail::LeftTotal), "12.01");
    EXPECT_EQ(spread.script().beeps(), 2);
    d.click(spread::TableOfContents);
  });
  EXPECT_EQ(spread.data().count(), 3);
}

TEST(SpreadRecord, AnEntryThatFailsItsCheckIsDroppedOnlyAfterTheQuestion) {
  Spread spread(2);
  spread.script().answer(kIncompleteEntryQuestion, "WARNING", Answer::No);
  spread.run(0, [&](ExpenseRecordPage& d) {
    // Record runs the same check as leaving the page. After No the text stays on the page, so
    // filling in the category is enough for the entry to be stored on the way out.
    d.setText(aids::kLeftCategoryField, "");
    d.click(detail::Record);
    EXPECT_EQ(spread.script().boxes().size(), 1u);
    EXPECT_EQ(d.text(detail::LeftHeader), "Entry 1");
    d.setText(aids::kLeftCategoryField, "Oil");
    d.click(spread::TableOfContents);
  });
  EXPECT_EQ(spread.column(core::kExpenseCategory), (Texts{"Oil", "Oil"}));
}

TEST(SpreadDelete, OnANewSpotOnlyThatPageIsCleared) {
  Spread spread(3);
  spread.script().answer(kConfirmDelete, "CONFIRM", Answer::Yes);
  // With three entries, index 3 puts Entry 3 on the left and the new spot on the right. Both pages
  // get unsaved text, and deleting the right one must neither reload the left page nor take an
  // entry out of the book.
  spread.run(3, [&](ExpenseRecordPage& d) {
    d.type(detail::RightHeader, "Not stored");
    d.setText(detail::LeftHeader, "Kept on the page");
    d.click(spread::DeleteRight);
    EXPECT_EQ(d.text(detail::RightHeader), "");
    EXPECT_EQ(d.text(detail::LeftHeader), "Kept on the page");
    EXPECT_EQ(d.focusedControl(), detail::RightDate);
    EXPECT_EQ(spread.data().count(), 3);
    d.click(spread::TableOfContents);
  });
}

TEST(SpreadDelete, ARecordGoesAndTheBalancesAreComputedAgain) {
  Spread spread(4);
  spread.script().answer(kConfirmDelete, "CONFIRM", Answer::Yes);
  spread.run(0, [&](ExpenseRecordPage& d) {
    d.click(spread::DeleteLeft);
    // The entries behind the deleted one move up by one index, so the same spread now shows the
    // former second and third. The right balance starts afresh without the first cost: 1.01 + 1.02
    // = 2.03.
    EXPECT_EQ(Dates(d), EntryDate(1) + "|" + EntryDate(2));
    EXPECT_EQ(d.text(detail::RightTotal), "2.03");
    EXPECT_EQ(d.focusedControl(), detail::LeftDate);
    d.click(spread::TableOfContents);
  });
  // The recomputation also reaches the last entry, which was not on the spread: 2.03 + 1.03 =
  // 3.06.
  EXPECT_EQ(spread.column(core::kExpenseTotal), (Texts{"1.01", "2.03", "3.06"}));
}

TEST(SpreadDelete, NoKeepsTheRecord) {
  Spread spread(2);
  spread.script().answer(kConfirmDelete, "CONFIRM", Answer::No);
  spread.run(0, [](ExpenseRecordPage& d) {
    d.click(spread::DeleteRight);
    d.click(spread::TableOfContents);
  });
  EXPECT_EQ(spread.data().count(), 2);
}

struct ValidityCase {
  const char* name;
  int field;
  std::string text;
  std::string message;
};

class SpreadValidity : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(SpreadValidity, AnInvalidFieldKeepsTheSpreadOpenWithTheFocusOnIt) {
  const ValidityCase& c = GetParam();
  Spread spread(2);
  spread.script().answer(c.message, "Validator", Answer::Ok);
  spread.run(0, [&](ExpenseRecordPage& d) {
    d.setText(c.field, c.text);
    d.click(spread::TableOfContents);
    // Exactly one box means that the check stops the leave and reports the field once. The script
    // is asserted first because the next line reads its first box.
    ASSERT_EQ(spread.script().boxes().size(), 1u);
    EXPECT_EQ(spread.script().boxes()[0].icon, platform::Icon::Exclamation);
    EXPECT_EQ(d.focusedControl(), c.field);
    EXPECT_TRUE(d.isVisible());
    // The field must be made valid or the spread could not be left. For an amount field the date
    // is replaced by 5 at once, before any command checks it.
    d.setText(c.field, "1998/03/01");
    if (c.field != detail::LeftDate && c.field != detail::RightDate) d.setText(c.field, "5");
    d.click(spread::TableOfContents);
  });
  EXPECT_EQ(spread.script().boxes().size(), 1u);
}

// The limit is inclusive at 999999. The odometer case is one above it and is written with
// separators, which shows that these are skipped when the value is read.
INSTANTIATE_TEST_SUITE_P(
    Fields, SpreadValidity,
    ::testing::Values(ValidityCase{"PartDate", detail::RightDate, "1998/02",
                                   "Input does not conform to picture:\n    ####/##/##"},
                      ValidityCase{"CostTooLarge", detail::LeftCost, "1234567",
                                   "Value is not in the range 0 to 999999."},
                      ValidityCase{"OdometerTooLarge", detail::RightOdometer, "1,000,000",
                                   "Value is not in the range 0 to 999999."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpreadInput, RefusedCharactersAndTheAmountFormatWhenTheFocusLeaves) {
  Spread spread(0);
  spread.run(0, [](ExpenseRecordPage& d) {
    // Characters are refused one by one as they are typed. The cost drops the letter and the space
    // but keeps the comma and the plus, so the text can still fail to be a number; the phone field
    // drops the space and the x.
    d.type(detail::LeftCost, "1a2 3,4+5");
    d.type(detail::LeftPhone, "(555) 01-2x");
    d.type(detail::LeftDate, "1998a/0");
    d.type(detail::LeftOdometer, "12000");
    d.type(detail::RightOdometer, "1234567");
    // An amount is formatted as its field loses the focus. The right odometer was typed last, so
    // without this step it would not have been tried yet.
    d.focus(detail::LeftHeader);
    // Not a number, or out of range: left as typed.
    EXPECT_EQ(d.text(detail::LeftCost), "123,4+5");
    EXPECT_EQ(d.text(detail::RightOdometer), "1234567");
    EXPECT_EQ(d.text(detail::LeftOdometer), "12,000.00");
    EXPECT_EQ(d.text(detail::LeftPhone), "(555)01-2");
    EXPECT_EQ(d.text(detail::LeftDate), "1998/0");
    // The part date and the two bad amounts would each be stopped by the validity check on
    // leaving. Emptied fields leave a blank page, which closes without a box.
    for (int id : {detail::LeftCost, detail::LeftPhone, detail::LeftDate, detail::LeftOdometer,
                   detail::RightOdometer}) {
      d.setText(id, "");
    }
    d.click(spread::TableOfContents);
  });
}

struct TodayCase {
  const char* name;
  core::DateFormat format;
  int command;
  int field;
  std::string shown;
};

class SpreadToday : public ::testing::TestWithParam<TodayCase> {};

TEST_P(SpreadToday, PutsTheDateInTheDisplayForm) {
  const TodayCase& c = GetParam();
  Spread spread(0);
  // The date format and the fixed day are shared beyond this test, so both are put back at the
  // end. A later test would otherwise see its dates in another form or on another day.
  aids::SetCurrentDateFormat(c.format);
  platform::testing::SetToday({1999, 12, 31});
  // The calendar sends its date without anything being picked, so it delivers the fixed day. The
  // handler is set for every case, though the two Today commands do not need it.
  spread.script().onDialog("CALENDAR", [](platform::Dialog& d) { d.click(aids::kCalendarSend); });
  spread.run(0, [&](ExpenseRecordPage& d) {
    // The command is sent straight to the dialog as a click notification instead of pressing a
    // control, which serves both the Today and the calendar commands.
    d.command(c.command, platform::notify::Clicked);
    EXPECT_EQ(d.text(c.field), c.shown);
    // With the date gone the page is blank again, so leaving stores nothing and asks nothing.
    d.setText(c.field, "");
    d.click(spread::TableOfContents);
  });
  platform::testing::ClearToday();
  aids::SetCurrentDateFormat(core::DateFormat::YearMonthDay);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SpreadToday,
    ::testing::Values(TodayCase{"AltOne", core::DateFormat::YearMonthDay, spread::TodayLeft,
                                detail::LeftDate, "1999/12/31"},
                      TodayCase{"AltTwo", core::DateFormat::DayMonthYear, spread::TodayRight,
                                detail::RightDate, "31/12/1999"},
                      TodayCase{"CalendarLeft", core::DateFormat::MonthDayYear,
                                spread::CalendarLeft, detail::LeftDate, "12/31/1999"},
                      TodayCase{"CalendarRight", core::DateFormat::YearMonthDay,
                                spread::CalendarRight, detail::RightDate, "1999/12/31"}),
    [](const auto& info) { return std::string(info.param.name); });

// From page 10000 on a label holds five digits: it is drawn whole, in the narrow face.
TEST(SpreadPageLabels, FiveDigitsAreShownWhole) {
  // Index 10001 is the new spot of this book. It is odd, so the spread starts at index 10000, the
  // last entry, and the labels read 10001 and 10002.
  Spread spread(10001);
  platform::RunAfterFirstPaintNow();  // the rest of the large book
  spread.run(10001, [](ExpenseRecordPage& d) {
    EXPECT_EQ(d.text(core::kLeftPageLabel) + "|" + d.text(core::kRightPageLabel), "10001|10002");
    // Comparing the text alone would not show a label that is cut off when drawn, so the place of
    // each of the two labels is checked for room as well.
    for (const platform::testing::ControlPlace& place : platform::testing::ControlPlaces(d)) {
      if (place.id == core::kLeftPageLabel || place.id == core::kRightPageLabel) {
        EXPECT_TRUE(place.textFits) << place.text;
      }
    }
    d.click(spread::TableOfContents);
  });
}

// The window manager activates the frame again once a dialog or message box over the spread has
// closed, after the command has placed the focus; only a user coming back from another program
// sends the focus to the left date.
struct ActivationCase {
  const char* name;
  std::function<void(ExpenseRecordPage&)> work;
  int focus;
};

class SpreadActivation : public ::testing::TestWithParam<ActivationCase> {};

TEST_P(SpreadActivation, TheFocusStaysWhereTheCommandPutIt) {
  const ActivationCase& c = GetParam();
  Spread spread(3);
  // All the answers are scripted for every case, and a case uses just the one that its own command
  // brings up.
  spread.script().answer(kConfirmDelete, "CONFIRM", Answer::Yes);
  spread.script().answer("Value is not in the range 0 to 999999.", "Validator", Answer::Ok);
  spread.script().onDialog("CALENDAR", [](platform::Dialog& d) { d.click(aids::kCalendarSend); });
  spread.run(0, [&](ExpenseRecordPage& d) {
    c.work(d);
    EXPECT_EQ(d.focusedControl(), c.focus);
    // This repairs the cost that the CostOutOfRange case left invalid, so that the spread can
    // close. In the other cases it is an ordinary edit.
    d.setText(detail::RightCost, "5");
    d.click(spread::TableOfContents);
  });
  // A refused leave would keep the spread open, so this confirms that it was really closed.
  EXPECT_EQ(spread.book().window().openSpread(), nullptr);
}

// In the first three cases the activation follows a dialog or box of the program itself, and the
// focus stays on the right page. The last case activates the same way but after another program,
// and there the focus does move.
INSTANTIATE_TEST_SUITE_P(
    Commands, SpreadActivation,
    ::testing::Values(ActivationCase{"DeleteRight",
                                     [](ExpenseRecordPage& d) {
                                       d.click(spread::DeleteRight);
                                       platform::testing::ShowAndCloseWindowAbove(d);
                                     },
                                     detail::RightDate},
                      ActivationCase{"CalendarRight",
                                     [](ExpenseRecordPage& d) {
                                       d.click(spread::CalendarRight);
                                       platform::testing::ActivateFromWindowManager(d);
                                     },
                                     detail::RightDate},
                      ActivationCase{"CostOutOfRange",
                                     [](ExpenseRecordPage& d) {
                                       // The value is above 999999, so the attempt to leave is
                                       // refused and the check puts the focus on the cost. The
                                       // activation that follows must not take it away.
                                       d.setText(detail::RightCost, "1234567");
                                       d.click(spread::TableOfContents);
                                       platform::testing::ShowAndCloseWindowAbove(d);
                                     },
                                     detail::RightCost},
                      ActivationCase{"BackFromAnotherProgram",
                                     [](ExpenseRecordPage& d) {
                                       // The focus starts away from the left date, so that finding
                                       // it there afterwards proves that it was moved.
                                       d.focus(detail::RightHeader);
                                       platform::testing::ActivateOtherProgram();
                                       platform::testing::ActivateFromWindowManager(d);
                                     },
                                     detail::LeftDate}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpreadCategories, ANewCategoryJoinsTheListsAndBothFields) {
  Spread spread(0);
  spread.run(0, [](ExpenseRecordPage& d) {
    d.type(detail::LeftDate, "19990101");
    d.type(aids::kLeftCategoryField, "Tires");
    d.type(detail::LeftCost, "80");
    d.click(detail::Record);
    for (int id : {aids::kLeftCategoryField, aids::kRightCategoryField}) {
      // Fuel and Oil were there already, so Tires makes three and is the last line. The right list
      // has it too, although the name was typed only on the left.
      EXPECT_EQ(d.count(id), 3) << id;
      EXPECT_EQ(d.lineText(id, 2), "Tires") << id;
    }
    d.click(spread::TableOfContents);
  });
  // An index of 0 or more means found. The filter list is checked separately because the fields on
  // the spread do not show it.
  EXPECT_GE(aids::Categories().indexOf("Tires"), 0);
  EXPECT_GE(aids::FilterCategories().indexOf("Tires"), 0);
  EXPECT_EQ(spread.column(core::kExpenseCategory), (Texts{"Tires"}));
}

TEST(SpreadCategories, DownInAnEmptyCategoryFieldSelectsTheFirstCategory) {
  Spread spread(0);
  spread.run(0, [](ExpenseRecordPage& d) {
    d.focus(aids::kLeftCategoryField);
    d.pressKey({platform::key::Down});
    EXPECT_EQ(d.text(aids::kLeftCategoryField), "Fuel");
    d.pressKey({platform::key::Down});
    EXPECT_EQ(d.text(aids::kLeftCategoryField), "Oil");
    // A page holding nothing but a category is not blank, so the field is emptied to let the
    // spread close without the incomplete-entry question.
    d.setText(aids::kLeftCategoryField, "");
    d.click(spread::TableOfContents);
  });
}

struct HelpCase {
  const char* name;
  int control;
  std::string help;
};

class SpreadHelp : public ::testing::TestWithParam<HelpCase> {};

TEST_P(SpreadHelp, ARightClickShowsTheLeftTwinsHelp) {
  const HelpCase& c = GetParam();
  Spread spread(0);
  // A help topic opens as a dialog named by its number, so the expected number serves as the
  // dialog name here and is compared with the last dialog run below.
  spread.script().onDialog(c.help, [](platform::Dialog& d) { d.click(platform::kOk); });
  spread.run(0, [&](ExpenseRecordPage& d) {
    d.rightClickControl(c.control);
    d.click(spread::TableOfContents);
  });
  EXPECT_EQ(spread.script().dialogsRun().back(), c.help);
}

// The right-hand controls give the topic of their left counterparts. A disabled button and the
// bare page area must answer a right click as well, though neither takes part in ordinary input.
INSTANTIATE_TEST_SUITE_P(Controls, SpreadHelp,
                         ::testing::Values(HelpCase{"RightCost", detail::RightCost, "210"},
                                           HelpCase{"RightCall", detail::CallRight, "350"},
                                           HelpCase{"RightCategory", aids::kRightCategoryField,
                                                    "214"},
                                           HelpCase{"Record", detail::Record, "263"},
                                           // PgUp is disabled on the first spread.
                                           HelpCase{"DisabledPageUp", spread::PageUp, "136"},
                                           HelpCase{"EmptyPageSpace", core::kRightPage, "133"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpreadSearch, TheHitIsSelectedTwoHundredMillisecondsAfterItsPageIsShown) {
  Spread spread(6);
  spread.script().onDialog("SEARCH_DLG", [](platform::Dialog& d) {
    // The text matches inside the header Entry 4. That entry has index 3, so its spread starts at
    // index 2 and the hit is on the right page.
    d.setText(core::kSearchTextField, "try 4");
    d.click(platform::kOk);
  });
  spread.run(0, [&](ExpenseRecordPage& d) {
    d.click(command::Search);
    EXPECT_EQ(d.firstIndex(), 2);
    // The page is shown at once, but the selection waits for a timer. The test checks the delay
    // and then fires the timer itself, so no real time passes.
    const auto timers = spread.script().pendingTimers();
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].milliseconds, spread::SearchHitDelay);
    spread.script().fireTimers();
    EXPECT_EQ(d.focusedControl(), detail::RightHeader);
    // In Entry 4 the match begins at offset 2, after the E and the n, and its five characters end
    // before offset 7.
    EXPECT_EQ(d.selection(detail::RightHeader), (platform::Selection{2, 7}));
    d.click(spread::TableOfContents);
  });
}

}  // namespace
}  // namespace fendal::testing
