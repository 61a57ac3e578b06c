/*
 * Checks the calendar in two layers: CalendarMonth, which turns a date into labels, day cells and
 * colours, and the dialog that shows it and sends the chosen date to its owner window. The month
 * tests pass in the date that counts as today. The dialog tests fix today's date, queue a
 * "CALENDAR" handler that does the clicking, and open the dialog on an Owner that records the date
 * messages it gets. Cells are addressed by their place in the grid, so the cell of a given day
 * depends on the weekday on which its month starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aids/calendar_dialog.h"
#include "aids/calendar_month.h"
#include "platform/os/clock.h"
#include "platform/testing/testing.h"

namespace {

using aids::CalendarMonth;
using platform::Date;

// Yellow marks today: it is the third colour of today's cell, and the outline as well while
// another day is active.
constexpr platform::Color kYellow{255, 255, 0};

// Weekdays count from Sunday as 0 to Saturday as 6: 7 January 2024 was a Sunday, 1 January 2000 a
// Saturday.
TEST(CalendarMonth, Weekdays) {
  const struct {
    Date date;
    int weekday;
  } cases[] = {{{1993, 9, 29}, 3}, {{1993, 9, 1}, 3}, {{2000, 1, 1}, 6},   {{2000, 2, 29}, 2},
               {{1900, 3, 1}, 4},  {{1996, 3, 5}, 2}, {{1999, 12, 31}, 5}, {{2024, 1, 7}, 0}};
  for (const auto& c : cases) {
    // Weekday takes day, month, year, the reverse of the order in which Date is written in the
    // table.
    EXPECT_EQ(aids::Weekday(c.date.day, c.date.month, c.date.year), c.weekday)
        << c.date.year << "/" << c.date.month << "/" << c.date.day;
  }
}

// Divisibility by four alone decides, so 1900 gets 29 days just as 2000 does.
TEST(CalendarMonth, EveryFourthYearIsALeapYear) {
  EXPECT_EQ(aids::DaysInMonth(2, 2000), 29);
  EXPECT_EQ(aids::DaysInMonth(2, 1900), 29);
  EXPECT_EQ(aids::DaysInMonth(2, 1999), 28);
  EXPECT_EQ(aids::DaysInMonth(12, 1999), 31);
}

// 1 September 1993 is a Wednesday, so cells 0 to 2 are blank and day d sits in cell d + 2: the
// 29th in cell 31, the 30th in cell 32. Day numbers are padded to two characters, in the cells and
// in the day label.
TEST(CalendarMonth, OpensOnTodayIn29September1993) {
  const CalendarMonth m({1993, 9, 29});
  EXPECT_EQ(m.monthLabel(), "September");
  EXPECT_EQ(m.dayLabel(), "Wednesday,29");
  EXPECT_EQ(m.yearLabel(), "1993");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(m.dayText(i), "") << i;
  EXPECT_EQ(m.dayText(3), " 1");
  EXPECT_EQ(m.dayText(32), "30");
  EXPECT_EQ(m.dayText(33), "");
  EXPECT_EQ(m.activeCell(), 31);
  // Active and today at once: the black outline comes from being active, the yellow from being
  // today. The next line shows an ordinary day, with a grey outline and a black last colour.
  EXPECT_EQ(m.colors(31), (aids::CellColors{platform::kBlack, platform::kGrey, kYellow}));
  EXPECT_EQ(m.colors(30), (aids::CellColors{platform::kGrey, platform::kGrey, platform::kBlack}));
  EXPECT_EQ(m.colors(0).fill, platform::kLightGrey);
  EXPECT_EQ(m.dateText(), "1993/09/29");
}

// The first of January 2000 falls in cell 6, so the 31st lands in cell 6 + 30 = 36, in the sixth
// row of seven. February 2015 starts in cell 0 and ends in cell 27, filling four rows exactly.
TEST(CalendarMonth, GridsThatFillSixRowsAndFour) {
  CalendarMonth january2000({2000, 1, 15});  // 31 days from a Saturday
  EXPECT_EQ(january2000.dayText(36), "31");
  CalendarMonth february2015({2015, 2, 10});  // 28 days from a Sunday
  EXPECT_EQ(february2015.dayText(0), " 1");
  EXPECT_EQ(february2015.dayText(27), "28");
  EXPECT_EQ(february2015.dayText(28), "");
  CalendarMonth february1900({1900, 2, 1});
  EXPECT_EQ(february1900.daysInMonth(), 29);
}

// Moving to another month makes its first day active, except in today's month, where today becomes
// active again.
TEST(CalendarMonth, MonthsAcrossTheYearStartOnTheFirst) {
  CalendarMonth m({1999, 12, 20});
  m.nextMonth();
  EXPECT_EQ(m.dateText(), "2000/01/01");
  EXPECT_EQ(m.dayLabel(), "Saturday, 1");
  // The 1st is active here but is not today, so no yellow appears.
  EXPECT_EQ(m.colors(m.activeCell()),
            (aids::CellColors{platform::kBlack, platform::kGrey, platform::kBlack}));
  m.previousMonth();
  EXPECT_EQ(m.dateText(), "1999/12/20");  // today's month: today is active again
  m.previousMonth();
  EXPECT_EQ(m.dateText(), "1999/11/01");
  CalendarMonth january({2000, 1, 5});
  january.previousMonth();
  // Month names are padded to the nine characters of "September", hence the trailing blank.
  EXPECT_EQ(january.monthLabel(), "December ");
  EXPECT_EQ(january.dateText(), "1999/12/01");
}

// At either end of the years 1000 to 9999 the step is ignored altogether: the active day stays the
// 3rd in January 1000 instead of going to the 1st.
TEST(CalendarMonth, NavigationKeepsFourDigitYears) {
  CalendarMonth last({9999, 12, 1});
  last.nextMonth();
  EXPECT_EQ(last.dateText(), "9999/12/01");
  CalendarMonth first({1000, 1, 3});
  first.previousMonth();
  EXPECT_EQ(first.dateText(), "1000/01/03");
}

// The dialog with a window that records what the calendar sends it.
class Owner : public platform::Window {
 public:
  std::intptr_t message(int number, std::intptr_t, std::intptr_t lParam) override {
    // Each of the two date messages is asked whether this one is its own; null means no, so other
    // messages leave no trace. The text is copied into `received` and can be checked after the
    // dialog has closed.
    for (const auto* date : {&core::kCalendarFirstDate, &core::kCalendarSecondDate}) {
      if (const std::string* text = date->valueOf(number, lParam))
        received.push_back({number, *text});
    }
    return 0;
  }
  // The message number and the date text, in order of arrival.
  std::vector<std::pair<int, std::string>> received;
};

// Today is fixed before each test and released afterwards, so results do not depend on the day of
// the run.
class CalendarDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::testing::SetToday({1993, 9, 29}); }
  void TearDown() override { platform::testing::ClearToday(); }
  // Cell controls have consecutive ids. `index` is the grid cell counted from 0, not the day of
  // the month.
  static void ClickCell(platform::Dialog& d, int index) {
    platform::testing::SendMouse(d, aids::kFirstDayCell + index, platform::testing::Mouse::LeftDown,
                                 {5, 5});
  }
  // Returns the dialog's own month, not a copy, so a reference taken once in a handler shows the
  // effect of later clicks. It must not be kept beyond the handler.
  static const CalendarMonth& Month(platform::Dialog& d) {
    return static_cast<aids::CalendarDialog&>(d).month();
  }
  platform::testing::Script script;
  Owner owner;
};

TEST_F(CalendarDialogTest, SendDeliversTheActiveDayToItsTarget) {
  const struct {
    aids::CalendarTarget target;
    int message;
  } cases[] = {{aids::CalendarTarget::First, core::kCalendarFirstDate.number},
               {aids::CalendarTarget::Second, core::kCalendarSecondDate.number}};
  for (const auto& c : cases) {
    owner.received.clear();
    script.onDialog("CALENDAR", [](platform::Dialog& d) {
      EXPECT_EQ(d.caption(), "Calendar");
      EXPECT_EQ(d.text(aids::kCalendarMonthLabel), "September");
      EXPECT_EQ(d.text(aids::kCalendarDayLabel), "Wednesday,29");
      EXPECT_EQ(d.text(aids::kCalendarYearLabel), "1993");
      // A screen reader reads the arrow buttons as what they do; their faces keep the arrows.
      EXPECT_EQ(d.accessibleName(aids::kCalendarPrevious), "Previous month");
      EXPECT_EQ(d.accessibleName(aids::kCalendarNext), "Next month");
      EXPECT_EQ(d.text(aids::kCalendarNext), "-->");
      // Next makes 1 October active, so the date sent is 1993/10/01 and not today's.
      d.click(aids::kCalendarNext);
      d.click(aids::kCalendarSend);
    });
    aids::OpenCalendar(owner, c.target);
    ASSERT_EQ(owner.received.size(), 1u);
    EXPECT_EQ(owner.received[0].first, c.message);
    EXPECT_EQ(owner.received[0].second, "1993/10/01");
  }
}

TEST_F(CalendarDialogTest, ClicksMoveTheActiveDay) {
  // Replaces the date from SetUp, and has to come before the dialog opens. March 1996 starts in
  // cell 5, so the 5th is in cell 9 and the 20th in cell 24.
  platform::testing::SetToday({1996, 3, 20});
  script.onDialog("CALENDAR", [](platform::Dialog& d) {
    const CalendarMonth& m = Month(d);
    const int today = m.activeCell();
    ClickCell(d, 0);  // blank: 1 March 1996 is a Friday
    ClickCell(d, today);
    EXPECT_EQ(m.activeCell(), today);
    ClickCell(d, 9);  // the 5th
    EXPECT_EQ(d.text(aids::kCalendarDayLabel), "Tuesday, 5");
    EXPECT_EQ(m.colors(9).outline, platform::kBlack);
    // Today has lost the active outline to the 5th and shows a yellow one instead.
    EXPECT_EQ(m.colors(today), (aids::CellColors{kYellow, platform::kGrey, kYellow}));
    d.click(aids::kCalendarSend);
  });
  aids::OpenCalendar(owner, aids::CalendarTarget::Second);
  ASSERT_EQ(owner.received.size(), 1u);
  EXPECT_EQ(owner.received[0],
            (std::pair<int, std::string>{core::kCalendarSecondDate.number, "1996/03/05"}));
}

TEST_F(CalendarDialogTest, TodayRestoresTodaysMonthWithTodayActive) {
  script.onDialog("CALENDAR", [](platform::Dialog& d) {
    // Cell 10 is 8 September. Today must drop this choice as well as the two steps back to July,
    // so the cell's outline is grey again at the end.
    ClickCell(d, 10);
    d.click(aids::kCalendarPrevious);
    d.click(aids::kCalendarPrevious);
    EXPECT_EQ(d.text(aids::kCalendarMonthLabel), "July     ");
    d.click(aids::kCalendarToday);
    EXPECT_EQ(d.text(aids::kCalendarDayLabel), "Wednesday,29");
    EXPECT_EQ(Month(d).colors(10).outline, platform::kGrey);
    d.click(aids::kCalendarSend);
  });
  aids::OpenCalendar(owner, aids::CalendarTarget::First);
  ASSERT_EQ(owner.received.size(), 1u);
  EXPECT_EQ(owner.received[0].second, "1993/09/29");
}

TEST_F(CalendarDialogTest, CancelAndHelpSendNothing) {
  // Handlers are matched by dialog name, so this one can be queued first although HELP opens
  // later, from within CALENDAR. dialogsRun() lists them in the order they opened.
  script.onDialog("HELP", [](platform::Dialog& d) {
    EXPECT_EQ(d.caption(), "CALENDAR HELP");
    d.click(platform::kOk);
  });
  script.onDialog("CALENDAR", [](platform::Dialog& d) {
    d.click(aids::kCalendarHelp);
    d.click(aids::kCalendarCancel);
  });
  aids::OpenCalendar(owner, aids::CalendarTarget::First);
  EXPECT_TRUE(owner.received.empty());
  EXPECT_EQ(script.dialogsRun(), (std::vector<std::string>{"CALENDAR", "HELP"}));
}

}  // namespace
