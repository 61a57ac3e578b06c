/*
 * Runs the filters dialog over a small expense book and checks which entries stay in view, with
 * which totals, and what the program remembers of the period and the categories. The dialog works
 * on shared state: Categories, FilterCategories, ProgramFilterSettings and the current date
 * format. Edit registers the user's steps and then calls EditFilters, which returns true after OK
 * and false after Cancel. Entries that fail the filter are taken out of the book and kept aside
 * until RestoreHiddenEntries puts them back, so Shown can simply walk through the book.
 */
#include "aids/filters_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "aids/calendar_dialog.h"
#include "aids/category_list.h"
#include "aids/date_format.h"
#include "aids/display_filter.h"
#include "core/expense_record.h"
#include "core/running_total.h"
#include "platform/os/clock.h"
#include "platform/testing/testing.h"
#include "platform/ui/dialog.h"

namespace aids {
namespace {

using core::DateFormat;
using platform::Dialog;
using platform::testing::Script;
using Steps = std::function<void(Dialog&)>;
using Texts = std::vector<std::string>;

// Fields are appended by position: date, two empty ones, category, cost. The running total is not
// given here; SetUp has it computed once the book is filled.
core::RecordPtr Entry(const std::string& date, const std::string& category,
                      const std::string& cost) {
  auto record = std::make_unique<core::BookRecord>(core::kExpenseFieldCount);
  for (const std::string& f : {date, std::string(), std::string(), category, cost})
    record->appendField(f);
  return record;
}

Texts Lines(const Dialog& d, int id) {
  Texts lines;
  for (int i = 0; i < d.count(id); ++i) lines.push_back(d.lineText(id, i));
  return lines;
}

// The whole line has to match, because "Fuel" also begins "Fuel Oil" and one test has both "Fuel"
// and "fuel". If no line matches, the test is marked as failed but the steps go on with the old
// selection.
void Choose(Dialog& d, int list, const std::string& line) {
  for (int i = 0; i < d.count(list); ++i) {
    if (d.lineText(list, i) == line) return d.chooseIndex(list, i);
  }
  ADD_FAILURE() << "no line " << line;
}

void DefinePeriod(Dialog& d, const std::string& from, const std::string& to) {
  // The click has to come first: the date fields are disabled while all dates are chosen, and
  // switching to a period writes the remembered bounds into them, over any text set earlier.
  d.click(kDefinedPeriod);
  d.setText(kFromDate, from);
  d.setText(kToDate, to);
}

// Puts the settings into a tuple, whose own comparison checks the three values in one expectation.
std::tuple<bool, std::string, std::string> Fields(const FilterSettings& s) {
  return {s.allDates, s.fromDate, s.toDate};
}

// Four entries with their running totals; every category passes.
class FiltersDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* c : {"Fuel", "Fuel Oil", "Oil", "Wax"}) Categories().insert(c);
    // Copies the categories into the filter, so they have to be inserted before this call.
    PassEverything();
    book.addRecord(Entry("1996/01/01", "Fuel", "10.00"), core::kExpenseFieldCount);
    book.addRecord(Entry("1996/12/31", "Oil", "20.00"), core::kExpenseFieldCount);
    book.addRecord(Entry("1997/01/01", "Fuel Oil", "30.00"), core::kExpenseFieldCount);
    book.addRecord(Entry("1997/02/01", "Wax", "40.00"), core::kExpenseFieldCount);
    core::ComputeRunningTotals(book, core::kExpenseCost, core::kExpenseTotal);
    // The totals are noted while the whole book is in view, for Shown to compare with later. The
    // date is the key, so no two entries may share one.
    for (const auto& r : book) totals[r->field(core::kExpenseDate)] = r->field(core::kExpenseTotal);
  }
  // Runs while the book still exists, so that entries hidden by a test go back into it and are not
  // left over for the next one.
  void TearDown() override { RestoreHiddenEntries(book); }

  // Resets the filter only; entries already hidden stay out of the book until it is filtered again
  // or restored.
  static void PassEverything() {
    FilterCategories() = FilterCategorySet();
    for (const std::string& c : Categories()) FilterCategories().insert(c);
    ProgramFilterSettings() = FilterSettings();
  }
  // The steps run inside the dialog and the button in end closes it, so a test's steps need no
  // closing click of their own.
  bool Edit(Steps steps, int end = platform::kOk) {
    script.onDialog("DIALOG_1", [steps, end](Dialog& d) {
      steps(d);
      d.click(end);
    });
    return EditFilters(nullptr, book);
  }
  // The dates in view, each checked to keep the total it had with every entry in the book.
  Texts Shown() {
    Texts dates;
    for (const auto& r : book) {
      dates.push_back(r->field(core::kExpenseDate));
      // A date that SetUp did not note yields an empty total from the map, which then fails
      // against the entry's own.
      EXPECT_EQ(r->field(core::kExpenseTotal), totals[dates.back()]) << dates.back();
    }
    return dates;
  }

  Script script;
  core::RecordCollection book;
  std::map<std::string, std::string> totals;
};

TEST_F(FiltersDialogTest, OpensWithTheListsAndAllDates) {
  // Takes "Fuel" out of the filter, so that the two lists differ and a mix-up between them would
  // show.
  FilterCategories().destroyAt(0);
  Edit(
      [](Dialog& d) {
        EXPECT_EQ(Lines(d, kAllCategories), (Texts{"Fuel", "Fuel Oil", "Oil", "Wax"}));
        EXPECT_EQ(Lines(d, kSelectedCategories), (Texts{"Fuel Oil", "Oil", "Wax"}));
        EXPECT_EQ(d.selectedIndex(kAllCategories), 0);
        EXPECT_EQ(d.selectedIndex(kSelectedCategories), 0);
        EXPECT_EQ(d.check(kAllDates), platform::kChecked);
        EXPECT_EQ(d.check(kDefinedPeriod), platform::kUnchecked);
        EXPECT_EQ(d.text(kFromDate), "0000/00/00");
        EXPECT_EQ(d.text(kToDate), "9999/99/99");
        // With all dates chosen the bounds are shown but neither they nor their calendar buttons
        // can be used.
        for (int id : {kFromDate, kToDate, kFromCalendar, kToCalendar})
          EXPECT_FALSE(d.isControlEnabled(id));
      },
      platform::kCancel);
}

// The entries lie close to the limits on purpose. The period 1996/01/01 to 1996/12/31 has an entry
// on both of its ends and one on the day after, 1997/01/01, which must stay out. Choosing "Oil"
// must not let the "Fuel Oil" entry through, and an empty selection hides the whole book instead
// of switching the filter off.
TEST_F(FiltersDialogTest, OkShowsOnlyTheEntriesThatPassWithTheirTotals) {
  const struct {
    const char* name;
    Steps steps;
    Texts shown;
  } cases[] = {
      {"both ends of the period included",
       [](Dialog& d) { DefinePeriod(d, "1996/01/01", "1996/12/31"); },
       {"1996/01/01", "1996/12/31"}},
      {"one category",
       [](Dialog& d) {
         d.click(kUnselectAllCategories);
         Choose(d, kAllCategories, "Oil");
         d.click(kAddFilterCategory);
       },
       {"1996/12/31"}},
      {"period and category",
       [](Dialog& d) {
         DefinePeriod(d, "1996/06/01", "1997/12/31");
         Choose(d, kSelectedCategories, "Oil");
         d.click(kDeleteFilterCategory);
       },
       {"1997/01/01", "1997/02/01"}},
      {"nothing selected", [](Dialog& d) { d.click(kUnselectAllCategories); }, {}},
      {"every category again",
       [](Dialog& d) {
         d.click(kUnselectAllCategories);
         d.click(kSelectAllCategories);
       },
       {"1996/01/01", "1996/12/31", "1997/01/01", "1997/02/01"}},
  };
  for (const auto& c : cases) {
    // The book itself is not restored between cases. The last case starts from the empty book that
    // "nothing selected" leaves and expects four entries, so EditFilters has to bring hidden
    // entries back before it filters.
    PassEverything();
    EXPECT_TRUE(Edit(c.steps)) << c.name;
    EXPECT_EQ(Shown(), c.shown) << c.name;
  }
  // Recomputing the totals returns the hidden entries first and filters again afterwards.
  Edit([](Dialog& d) { DefinePeriod(d, "1996/06/01", "1996/12/31"); });
  // Computed without this step, the total of 1996/12/31 would miss the 10.00 of the hidden entry
  // of 1996/01/01.
  RestoreHiddenEntries(book);
  core::ComputeRunningTotals(book, core::kExpenseCost, core::kExpenseTotal);
  ApplyExpenseFilter(book);
  EXPECT_EQ(Shown(), (Texts{"1996/12/31"}));
}

TEST_F(FiltersDialogTest, CancelLeavesTheFilterAsItWas) {
  const FilterSettings before{false, "1996/01/01", "1996/12/31"};
  ProgramFilterSettings() = before;
  // The book is filtered before the dialog opens, so the two entries expected at the end show that
  // Cancel neither restores nor filters anew.
  ApplyExpenseFilter(book);
  EXPECT_FALSE(Edit(
      [](Dialog& d) {
        d.setText(kFromDate, "1990/01/01");
        d.click(kAllDates);
        d.click(kUnselectAllCategories);
        Choose(d, kAllCategories, "Wax");
        d.click(kAddFilterCategory);
      },
      platform::kCancel));
  EXPECT_EQ(Fields(ProgramFilterSettings()), Fields(before));
  EXPECT_EQ(FilterCategories().count(), 4);
  EXPECT_EQ(Shown(), (Texts{"1996/01/01", "1996/12/31"}));
}

// The three rows give the same period, 1 February to 31 December 1996, as it is typed in three
// formats.
TEST_F(FiltersDialogTest, ATypedPeriodIsRememberedInEveryDateFormat) {
  const struct {
    DateFormat format;
    const char* openFrom;
    const char* openTo;
    const char* from;
    const char* to;
  } cases[] = {
      {DateFormat::YearMonthDay, "0000/00/00", "9999/99/99", "1996/02/01", "1996/12/31"},
      {DateFormat::MonthDayYear, "00/00/0000", "99/99/9999", "02/01/1996", "12/31/1996"},
      {DateFormat::DayMonthYear, "00/00/0000", "99/99/9999", "01/02/1996", "31/12/1996"},
  };
  for (const auto& c : cases) {
    SetCurrentDateFormat(c.format);
    // Forgets the period of the format before, so that the dialog opens on all dates again.
    ProgramFilterSettings() = FilterSettings();
    Edit([&c](Dialog& d) {
      DefinePeriod(d, c.from, c.to);
      d.click(kAllDates);
      EXPECT_EQ(d.text(kFromDate), c.openFrom);
      EXPECT_EQ(d.text(kToDate), c.openTo);
      // A second click on "all dates" does not take the bounds shown for a period.
      d.click(kAllDates);
      d.click(kDefinedPeriod);
      EXPECT_EQ(d.text(kFromDate), c.from);
      EXPECT_EQ(d.text(kToDate), c.to);
      EXPECT_TRUE(d.isControlEnabled(kFromDate));
    });
    // The settings keep dates with the year first whatever the format on screen. Day and month
    // exchanged would give 1996/02/01 as 1996/01/02, which still shows the same single entry, so
    // this comparison is the one that would notice.
    EXPECT_EQ(Fields(ProgramFilterSettings()), Fields({false, "1996/02/01", "1996/12/31"}));
    EXPECT_EQ(Shown(), (Texts{"1996/12/31"}));
    RestoreHiddenEntries(book);
  }
}

// Slashes are filled in after the fourth and sixth digit, a typed slash is accepted, a letter is
// dropped and digits beyond a full date are ignored. The third case shows that the slash appears
// before the refused x.
TEST_F(FiltersDialogTest, TheDateFieldsFollowThePicture) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"19960201", "1996/02/01"},
               {"1996/0", "1996/0"},
               {"1996x", "1996/"},
               {"19960201999", "1996/02/01"}};
  Edit(
      [&cases](Dialog& d) {
        d.click(kDefinedPeriod);
        for (const auto& c : cases) {
          d.setText(kFromDate, "");
          // Typed key by key after the field is emptied, so that the picture acts on each
          // character.
          d.type(kFromDate, c.typed);
          EXPECT_EQ(d.text(kFromDate), c.shown) << c.typed;
        }
      },
      platform::kCancel);
}

TEST_F(FiltersDialogTest, OkRefusesAnIncompleteDate) {
  const std::string error = "Input does not conform to picture:\n    ####/##/##";
  script.answer(error, "Validator", platform::Answer::Ok);
  EXPECT_TRUE(Edit([this](Dialog& d) {
    DefinePeriod(d, "1996/01/01", "1996/12");
    // This OK is refused: the dialog stays open with the focus on the bad date. The steps then
    // complete it, and the OK pressed by Edit closes the dialog without a second message.
    d.click(platform::kOk);
    EXPECT_EQ(script.boxes().size(), 1u);
    EXPECT_EQ(d.focusedControl(), kToDate);
    d.setText(kToDate, "1996/12/31");
  }));
  ASSERT_EQ(script.boxes().size(), 1u);
  EXPECT_EQ(script.boxes()[0].icon, platform::Icon::Exclamation);
  EXPECT_EQ(ProgramFilterSettings().toDate, "1996/12/31");
}

TEST_F(FiltersDialogTest, TheCalendarsFillTheirDateFields) {
  SetCurrentDateFormat(DateFormat::DayMonthYear);
  platform::testing::SetToday({1996, 9, 29});
  // Sends the date that the calendar opens on, which is the day set above.
  script.onDialog("CALENDAR", [](Dialog& d) { d.click(kCalendarSend); });
  Edit([](Dialog& d) {
    d.click(kDefinedPeriod);
    d.click(kToCalendar);
    EXPECT_EQ(d.text(kToDate), "29/09/1996");
    // The from field is emptied first, while the to field kept its text, so both a filled and an
    // empty field are seen to receive the date.
    d.setText(kFromDate, "");
    d.click(kFromCalendar);
    EXPECT_EQ(d.text(kFromDate), "29/09/1996");
  });
  platform::testing::ClearToday();
  EXPECT_EQ(ProgramFilterSettings().fromDate, "1996/09/29");
  EXPECT_EQ(ProgramFilterSettings().toDate, "1996/09/29");
}

// "Fuel" is refused because the selected "Fuel Oil" begins with it, and "fuel" likewise, so case
// does not count. "Oil" is accepted: it occurs in "Fuel Oil" but not at the start.
TEST_F(FiltersDialogTest, AddKeepsOutANameThatBeginsAnotherSelectedOne) {
  Categories().insert("fuel");
  FilterCategories() = FilterCategorySet();
  FilterCategories().insert("Fuel Oil");
  Edit([](Dialog& d) {
    for (const char* name : {"Fuel", "fuel", "Oil", "Wax"}) {
      Choose(d, kAllCategories, name);
      d.click(kAddFilterCategory);
    }
    EXPECT_EQ(Lines(d, kSelectedCategories), (Texts{"Fuel Oil", "Oil", "Wax"}));
    // Deleting the last line selects the one that is last now.
    Choose(d, kSelectedCategories, "Wax");
    d.click(kDeleteFilterCategory);
    EXPECT_EQ(d.selectedIndex(kSelectedCategories), 1);
    Choose(d, kSelectedCategories, "Fuel Oil");
    d.click(kDeleteFilterCategory);
    EXPECT_EQ(d.lineText(kSelectedCategories, d.selectedIndex(kSelectedCategories)), "Oil");
  });
  EXPECT_EQ(Shown(), (Texts{"1996/12/31"}));
}

TEST_F(FiltersDialogTest, HelpShowsTheFiltersHelp) {
  script.onDialog("FILTERS_HLP", [](Dialog& d) {
    EXPECT_EQ(d.caption(), "SET FILTERS - HELP");
    d.click(platform::kOk);
  });
  Edit([](Dialog& d) { d.click(kFiltersHelp); }, platform::kCancel);
  // Dialogs are listed in the order they were opened, although the help closes first.
  EXPECT_EQ(script.dialogsRun(), (Texts{"DIALOG_1", "FILTERS_HLP"}));
}

}  // namespace
}  // namespace aids
