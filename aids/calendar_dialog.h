#pragma once
// The "CALENDAR" dialog: a month of day cells to pick a day from, sent to the window that opened
// it as "yyyy/mm/dd" (core::kCalendarFirstDate for the first date field, core::kCalendarSecondDate
// for the second), which the owner copies before it returns.
#include "aids/book_messages.h"
#include "aids/calendar_month.h"
#include "platform/ui/dialog.h"

namespace aids {

enum class CalendarTarget { First, Second };

// A day cell tells the dialog it was clicked; the word parameter is the cell's index.
constexpr int kCalendarDayClicked = platform::kFirstUserMessage + 500;  // 1524

// Controls.
constexpr int kCalendarMonthLabel = 190;
constexpr int kCalendarDayLabel = 191;
constexpr int kCalendarYearLabel = 192;
constexpr int kCalendarPrevious = 202;
constexpr int kCalendarNext = 203;
constexpr int kCalendarToday = 206;
constexpr int kCalendarHelp = 201;
constexpr int kCalendarSend = 106;
constexpr int kCalendarCancel = 200;
constexpr int kFirstDayCell = 700;  // the 42 cells, index order
constexpr int kFirstWeekdayHeading = 600;

platform::DialogTemplate CalendarTemplate();
platform::DialogTemplate CalendarHelpTemplate();

class CalendarDialog : public platform::Dialog {
 public:
  CalendarDialog(platform::Window& owner, CalendarTarget target);

  const CalendarMonth& month() const { return month_; }
  // The click of the cell at `index`, as a day cell receives it.
  void cellPressed(int index);

 private:
  void setUp() override;
  void command(int id, int notifyCode) override;
  std::intptr_t message(int number, std::intptr_t wParam, std::intptr_t lParam) override;
  void send();
  void showMonth();  // repaints every cell and the header
  void showHeader();

  platform::Window& owner_;
  CalendarTarget target_;
  CalendarMonth month_;
};

// Runs the calendar modally on today's month.
void OpenCalendar(platform::Window& owner, CalendarTarget target);

}  // namespace aids
