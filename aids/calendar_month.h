#pragma once
// The month grid of the calendar: six rows of seven day cells from Sunday, the active day that Send
// delivers, and the colours each cell paints itself with.
#include <array>
#include <string>

#include "platform/os/clock.h"
#include "platform/ui/color.h"

namespace aids {

constexpr int kCalendarCells = 42;
constexpr int kFirstCalendarYear = 1000;  // navigation keeps the year four digits long
constexpr int kLastCalendarYear = 9999;

constexpr int kDaysPerWeek = 7;

// 0 = Sunday .. 6 = Saturday.
int Weekday(int day, int month, int year);
// "Sunday" .. "Saturday".
std::string WeekdayName(int weekday);
// February has 29 days in every fourth year.
int DaysInMonth(int month, int year);

struct CellColors {
  platform::Color outline;
  platform::Color fill;
  platform::Color text;
  friend bool operator==(const CellColors&, const CellColors&) = default;
};

class CalendarMonth {
 public:
  // Shows today's month with today active.
  explicit CalendarMonth(platform::Date today);

  void nextMonth();
  void previousMonth();
  void showToday();
  // A left click on a cell: true when the cell reacts (a day of the month that is not active),
  // which gives it the black outline.
  bool pressCell(int index);
  // Makes the pressed cell the active day; the cell that was active loses its black outline.
  void activateCell(int index);

  int year() const { return year_; }
  int month() const { return month_; }
  int daysInMonth() const { return daysInMonth_; }
  int activeDay() const { return activeDay_; }
  int activeCell() const { return activeCell_; }
  int firstWeekday() const { return firstWeekday_; }
  const std::string& dayText(int index) const { return cells_[index].text; }
  const CellColors& colors(int index) const { return cells_[index].colors; }

  // The header: "September", "Wednesday,29", "1993".
  std::string monthLabel() const;
  std::string dayLabel() const;
  std::string yearLabel() const;
  // The active day as Send delivers it: "1996/03/05".
  std::string dateText() const;
  // The date of a cell in words, "Wednesday, 29 September 1993"; empty outside the month.
  std::string cellDate(int index) const;

 private:
  struct Cell {
    std::string text;
    CellColors colors;
  };

  void fill(int wantedDay);
  void fillToday();
  void fillMonth();  // today active in today's month, the 1st in any other

  platform::Date today_;
  int year_ = 0;
  int month_ = 1;
  int daysInMonth_ = 31;
  int activeDay_ = 1;
  int activeCell_ = 0;
  int firstWeekday_ = 0;
  std::array<Cell, kCalendarCells> cells_;
};

}  // namespace aids
