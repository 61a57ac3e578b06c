// A screen reader reads the expense book: the real program under a private X server, read over the
// accessibility bus by a real client (tests/support/screen_reader.h), whose readings are
// checked here against the book it was given.
#include "tests/support/screen_reader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "core/data_file.h"
#include "core/data_file_messages.h"
#include "core/expense_record.h"
#include "fendal/fendal_book_window.h"
#include "fendal/help_dialogs.h"
#include "platform/testing/testing.h"
#include "tests/fendal/book_fixture.h"

namespace fendal::testing {
namespace {

using Line = testsupport::Reading;

// The book as the test wrote it, entry by entry.
std::vector<std::vector<std::string>> BookEntries() {
  platform::testing::Script script;
  core::DataFile book(kBookKind, 1);
  EXPECT_EQ(book.load(), core::LoadOutcome::Loaded);
  std::vector<std::vector<std::string>> entries;
  for (int i = 0; i < book.count(); ++i) {
    std::vector<std::string> fields;
    for (int f = 0; f < core::kExpenseFieldCount; ++f) fields.push_back(book.recordAt(i).field(f));
    entries.push_back(fields);
  }
  return entries;
}

// A summary button reads its columns: date, category, cost and balance.
std::string ButtonReading(const std::vector<std::string>& e) {
  return e[core::kExpenseDate] + ", " + e[core::kExpenseCategory] + ", " + e[core::kExpenseCost] +
         ", " + e[core::kExpenseTotal];
}

// "Tuesday, 22 December 2026", worked out apart from the calendar's own arithmetic.
std::string TodayInWords() {
  static const char* const kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
  static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
  // The local date, as the program reads it.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  const std::chrono::year_month_day ymd{std::chrono::year(local.tm_year + 1900),
                                        std::chrono::month(local.tm_mon + 1),
                                        std::chrono::day(local.tm_mday)};
  const std::chrono::weekday weekday{std::chrono::sys_days(ymd)};
  return std::string(kDays[weekday.c_encoding()]) + ", " +
         std::to_string(static_cast<unsigned>(ymd.day())) + " " +
         kMonths[static_cast<unsigned>(ymd.month()) - 1] + " " +
         std::to_string(static_cast<int>(ymd.year()));
}

TEST(ScreenReader, ReadsTheBookAsTheScreenShowsIt) {
  testsupport::TempFolder folder;
  App();
  WriteBook(31);
  const auto entries = BookEntries();
  ASSERT_EQ(entries.size(), 31u);
  auto read = testsupport::ReadWithScreenReader("fendal", FENDAL_PROGRAM, folder.path().string());

  // The program is announced by the name its users know; nothing that takes the focus in the
  // table of contents is left without a name (the spine takes none).
  EXPECT_EQ(read["app"], std::vector<Line>{{"Fendal"}});
  EXPECT_EQ(read["unnamed"], std::vector<Line>{});

  // The first spread shows thirty entries, each summary button described by its help's caption.
  ASSERT_EQ(read["toc"].size(), 30u);
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(read["toc"][i][0], ButtonReading(entries[i])) << "button " << i;
    EXPECT_EQ(read["toc"][i][1], "EXPENSE SUMMARY BUTTON");
  }
  EXPECT_EQ(read["toc"][0][0], "1998/01/01, Fuel, 1.00, 1.00");
  // After Pg Dn: the 31st entry on the first button, 29 empty buttons read by their places,
  // pages 3 and 4.
  ASSERT_EQ(read["toc2"].size(), 30u);
  EXPECT_EQ(read["toc2"][0][0], ButtonReading(entries[30]));
  EXPECT_EQ(read["toc2"][1][0], "Empty entry, left page, line 2");
  EXPECT_EQ(read["toc2"][14][0], "Empty entry, left page, line 15");
  EXPECT_EQ(read["toc2"][15][0], "Empty entry, right page, line 1");
  EXPECT_EQ(read["toc2"][29][0], "Empty entry, right page, line 15");
  // A listening screen reader was told of the new texts, after Pg Dn and after Switch below.
  EXPECT_EQ(read["told"], (std::vector<Line>{{ButtonReading(entries[30])}, {"Fuel, 16.00"}}));
  ASSERT_EQ(read["page"].size(), 1u);
  EXPECT_EQ(read["page"][0], (Line{"3", "4"}));

  // The command buttons are described by the captions of their help.
  std::map<std::string, std::string> help;
  for (const Line& l : read["help"]) help[l[0]] = l[1];
  const std::map<std::string, std::string> expected = {
      {"Search", "SEARCH"},       {"New", "NEW"},         {"Load", "LOAD"},
      {"Filters", "SET FILTERS"}, {"Summary", "SUMMARY"}, {"Options", "OPTIONS"}};
  for (const auto& [button, caption] : expected) EXPECT_EQ(help[button], caption) << button;

  // The detail spread on the first entry: both pages' fields by the names of their labels, the
  // running total read-only.
  const char* const names[] = {
      "Date",  "Note Header",    "Service/Purchase Description", "Category", "Cost",
      "Total", "Odometer State", "Place Name and Address",       "Phone"};
  std::vector<Line> fields;
  for (int page = 0; page < 2; ++page) {
    for (int f = 0; f < core::kExpenseFieldCount; ++f)
      fields.push_back(
          {names[f], entries[page][f], f == core::kExpenseTotal ? "read only" : "editable"});
  }
  EXPECT_EQ(read["field"], fields);

  // The calendar on today's month: a cell per day, today's the active one.
  const auto& days = read["day"];
  EXPECT_GE(days.size(), 28u);
  EXPECT_LE(days.size(), 31u);
  std::vector<std::string> selected;
  int row = 0;
  for (const Line& d : days) {
    if (d[1] == "True") selected.push_back(d[0]);
    // Each day stands in a table of six weeks of seven days, under its weekday, week by week.
    ASSERT_EQ(d.size(), 8u);
    EXPECT_EQ((Line{d[2], d[3], d[4]}), (Line{"table", "6", "7"})) << d[0];
    EXPECT_EQ(d[0].substr(0, d[0].find(',')), d[7]) << d[0];
    EXPECT_GE(std::stoi(d[5]), row) << d[0];
    row = std::stoi(d[5]);
  }
  EXPECT_EQ(selected, std::vector<std::string>{TodayInWords()});
  // The month buttons are read as what they do, not by the arrows on their faces.
  EXPECT_EQ(read["arrow"], (std::vector<Line>{{"Previous month"}, {"Next month"}}));

  // The summary window's columns by their titles.
  EXPECT_EQ(read["column"], (std::vector<Line>{{"Category", "Fuel | Oil"},
                                               {"Count", "16 | 15"},
                                               {"Expense", "18.40 | 17.25"},
                                               {"Percent", "51.6 | 48.4"}}));

  // The count chart: 16 entries of Fuel and 15 of Oil, in shares of all 31.
  std::vector<Line> chart;
  for (const Line& part : read["chart"]) chart.push_back(part);
  ASSERT_GE(chart.size(), 3u);
  EXPECT_EQ(chart[chart.size() - 3], (Line{"list item", "Fuel, 51.6%", "16.0"}));
  EXPECT_EQ(chart[chart.size() - 2], (Line{"list item", "Oil, 48.4%", "15.0"}));
  EXPECT_EQ(chart.back()[1], "Total: 31.00");
  // Switch: the legend shows the counts, and the screen reader is told.
  const auto& values = read["chart2"];
  ASSERT_EQ(values.size(), chart.size());
  EXPECT_EQ(values[values.size() - 3][1], "Fuel, 16.00");
  EXPECT_EQ(values[values.size() - 2][1], "Oil, 15.00");
}

// A magnifier that follows the focus finds a control where the screen shows it: a summary button
// (drawn by the program), a command button and an edit field of the toolkit, and the edit's first
// character, each at 2 and 1.5 times its place at scale 1 and over the same picture, enlarged.
TEST(ScreenReader, FindsTheControlsWhereTheScreenShowsThemAtEveryScale) {
  testsupport::TempFolder folder;
  App();
  WriteBook(31);
  auto read = testsupport::ReadWithScreenReader("places", FENDAL_PROGRAM, folder.path().string());
  std::map<std::string, std::map<std::string, std::vector<int>>> places;  // by scale, then control
  for (const Line& l : read["place"]) {
    ASSERT_EQ(l.size(), 6u);
    for (std::size_t k = 2; k < 6; ++k) places[l[0]][l[1]].push_back(std::stoi(l[k]));
  }
  std::map<std::string, std::map<std::string, double>> match, logical;  // by scale, then control
  for (const Line& l : read["match"]) match[l[0]][l[1]] = std::stod(l[2]);
  for (const Line& l : read["logical"]) logical[l[0]][l[1]] = std::stod(l[2]);

  struct Scale {
    const char* name;
    double ratio;
    int slack;  // pixels a place may be off where the ratio makes halves
  };
  for (const Scale& scale : {Scale{"2", 2.0, 0}, Scale{"1.5", 1.5, 1}}) {
    for (const char* what : {"summary button", "command button", "edit field", "first character"}) {
      SCOPED_TRACE(std::string(what) + " at " + scale.name);
      const std::vector<int>& once = places["1"][what];
      const std::vector<int>& scaled = places[scale.name][what];
      ASSERT_EQ(once.size(), 4u);
      ASSERT_EQ(scaled.size(), 4u);
      EXPECT_GT(once[2], 0);
      EXPECT_GT(once[3], 0);
      // The window stands at the same place in logical pixels at every scale.
      for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(scaled[k], scale.ratio * once[k], scale.slack);
      // The picture inside the place is the control's; the place in logical pixels shows another.
      EXPECT_GT(match[scale.name][what], 0.9);
      EXPECT_LT(logical[scale.name][what], 0.5);
    }
  }
}

}  // namespace
}  // namespace fendal::testing
