/*
 * Checks filtering on an in-memory book of five entries: ApplyFilter() takes the entries that fail
 * the period or the category test out of the book, and RestoreHiddenEntries() puts them back. The
 * categories that pass come from a set in the fixture, which the predicate reads at the time of
 * filtering. Running totals have to be computed while the hidden entries are back in the book.
 */
#include "aids/display_filter.h"

#include <gtest/gtest.h>

#include <set>

#include "core/expense_record.h"
#include "core/running_total.h"

namespace aids {
namespace {

using core::kExpenseCategory;
using core::kExpenseDate;

core::RecordPtr Entry(const char* date, const char* category, const char* cost = "1.00") {
  auto record = std::make_unique<core::BookRecord>(core::kExpenseFieldCount);
  for (const char* f : {date, "", "", category, cost, "", "", "", ""}) record->appendField(f);
  return record;
}

std::vector<std::string> Dates(const core::RecordCollection& book) {
  std::vector<std::string> dates;
  for (const auto& r : book) dates.push_back(r->field(kExpenseDate));
  return dates;
}

class DisplayFilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto* e : {"1996/01/01 Fuel", "1996/12/31 Oil", "1997/01/01 Fuel", "1997/02/01 ",
                    "1997/03/01 Wax"}) {
      // The date is the first 10 characters and the category starts at 11. The blank at the end of
      // "1997/02/01 " is needed: substr(11) on 11 characters gives an empty category, on 10 it
      // would throw.
      std::string text = e;
      book.addRecord(Entry(text.substr(0, 10).c_str(), text.substr(11).c_str()), 1);
    }
  }
  void TearDown() override { RestoreHiddenEntries(book); }
  void Apply(const FilterSettings& settings) {
    ApplyFilter(book, settings, kExpenseDate, kExpenseCategory,
                [this](const std::string& c) { return categories.count(c) > 0; });
  }
  core::RecordCollection book;
  std::set<std::string> categories{"Fuel", "Oil"};
};

TEST_F(DisplayFilterTest, PeriodAndCategories) {
  // In the third case 1996/01/01 falls before the period and 1996/12/31 has the category Oil, so
  // 1997/01/01 alone is left.
  struct Case {
    FilterSettings settings;
    std::set<std::string> categories;
    std::vector<std::string> shown;
  } cases[] = {
      {{},
       {"Fuel", "Oil"},
       {"1996/01/01", "1996/12/31", "1997/01/01"}},  // empty and unknown categories hide
      {{false, "1996/01/01", "1996/12/31"}, {"Fuel", "Oil"}, {"1996/01/01", "1996/12/31"}},
      {{false, "1996/06/01", "1997/12/31"}, {"Fuel"}, {"1997/01/01"}},
      {{}, {}, {}},  // nothing selected hides every entry
  };
  for (const Case& c : cases) {
    categories = c.categories;
    Apply(c.settings);
    EXPECT_EQ(Dates(book), c.shown);
    RestoreHiddenEntries(book);
    EXPECT_EQ(book.count(), 5);
  }
}

TEST_F(DisplayFilterTest, TotalsCountHiddenEntriesAndANewBookShowsAllDates) {
  Apply({false, "1997/01/01", "1997/12/31"});
  RestoreHiddenEntries(book);
  core::ComputeRunningTotals(book, core::kExpenseCost, core::kExpenseTotal);
  Apply({false, "1997/01/01", "1997/12/31"});
  ASSERT_EQ(book.count(), 1);
  // The entry is third by date, so 1.00 + 1.00 + 1.00 gives 3.00; totals computed over the
  // filtered book would give 1.00.
  EXPECT_EQ(book.record(0).field(core::kExpenseTotal), "3.00");

  ProgramFilterSettings() = {false, "1997/01/01", "1997/12/31"};
  ResetFilterForNewBook(book);
  EXPECT_EQ(book.count(), 5);
  EXPECT_TRUE(ProgramFilterSettings().allDates);
  EXPECT_EQ(ProgramFilterSettings().fromDate, "1997/01/01");
}

}  // namespace
}  // namespace aids
