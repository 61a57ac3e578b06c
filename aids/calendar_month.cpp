/*
 * Works out which day each of the 42 cells shows, which cell is active and how each is coloured.
 * Every change of month ends in fill(), which derives the cells anew from year_ and month_, so the
 * navigation methods set these two first. A click takes two calls in order: pressCell() tests the
 * cell and gives it the black outline, then activateCell() moves the active day there. The label
 * and date methods only read the state these leave behind.
 */
#include "aids/calendar_month.h"

namespace aids {
namespace {

using platform::Color;

constexpr Color kYellow{255, 255, 0};

constexpr int kDaysPerMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr const char* kMonthNames[12] = {"January  ", "February ", "March    ", "April    ",
                                         "May      ", "June     ", "July     ", "August   ",
                                         "September", "October  ", "November ", "December "};
constexpr const char* kWeekdayNames[7] = {"Sunday,",   "Monday,", "Tuesday,", "Wednesday,",
                                          "Thursday,", "Friday,", "Saturday,"};

// The looks of a cell when the grid is filled.
constexpr CellColors kActiveToday{platform::kBlack, platform::kGrey, kYellow};
constexpr CellColors kActive{platform::kBlack, platform::kGrey, platform::kBlack};
constexpr CellColors kDay{platform::kGrey, platform::kGrey, platform::kBlack};

// `value` right-aligned in `width` characters.
std::string RightAligned(int value, std::size_t width) {
  // A value wider than `width` comes back whole, never cut.
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string TwoDigits(int value) {
  std::string text = RightAligned(value, 2);
  if (text[0] == ' ') text[0] = '0';
  return text;
}

}  // namespace

// Zeller's congruence: the year is counted from March, so January and February become months 11
// and 12 of the year before and a leap day falls at the year's end. For 5 March 1996, month is 1,
// c is 19 and y is 96: 2 + 5 + 96 + 24 + 4 - 38 = 93, and 93 % 7 = 2, a Tuesday.
int Weekday(int day, int month, int year) {
  if (month < 3) {
    month += 10;
    year -= 1;
  } else {
    month -= 2;
  }
  const int c = year / 100;
  const int y = year % 100;
  int w = (26 * month - 2) / 10 + day + y + y / 4 + c / 4 - 2 * c;
  w %= 7;
  // The sum can be negative, and % keeps the sign: 1 March 2000 gives -32, then -4, then 3, a
  // Wednesday.
  return w < 0 ? w + 7 : w;
}

int DaysInMonth(int month, int year) {
  return month == 2 && year % 4 == 0 ? 29 : kDaysPerMonth[month - 1];
}

CalendarMonth::CalendarMonth(platform::Date today) : today_(today) {
  // fill() leaves the text colour of cells outside the month alone, so each cell needs a defined
  // one beforehand.
  for (Cell& cell : cells_) cell.colors = kDay;
  fillToday();
}

void CalendarMonth::nextMonth() {
  if (year_ == kLastCalendarYear && month_ == 12) return;
  if (++month_ > 12) {
    month_ = 1;
    ++year_;
  }
  fillMonth();
}

void CalendarMonth::previousMonth() {
  if (year_ == kFirstCalendarYear && month_ == 1) return;
  if (--month_ < 1) {
    month_ = 12;
    --year_;
  }
  fillMonth();
}

void CalendarMonth::showToday() {
  fillToday();
}

bool CalendarMonth::pressCell(int index) {
  if (index < 0 || index >= kCalendarCells) return false;
  CellColors& c = cells_[index].colors;
  // A black outline marks a cell that is active or already pressed; a fill other than grey marks
  // one outside the month.
  if (c.outline == platform::kBlack || c.fill != platform::kGrey) return false;
  c.outline = platform::kBlack;
  return true;
}

void CalendarMonth::activateCell(int index) {
  if (index == activeCell_ || index < 0 || index >= kCalendarCells) return;
  CellColors& old = cells_[activeCell_].colors;
  // Yellow text identifies today, which gets a yellow outline when it stops being active. The new
  // cell's black outline is not set here but by pressCell().
  old.outline = old.text == kYellow ? kYellow : platform::kGrey;
  activeCell_ = index;
  activeDay_ = index - firstWeekday_ + 1;
}

std::string CalendarMonth::monthLabel() const {
  return kMonthNames[month_ - 1];
}

std::string CalendarMonth::dayLabel() const {
  return kWeekdayNames[activeCell_ % 7] + RightAligned(activeDay_, 2);
}

std::string CalendarMonth::yearLabel() const {
  return RightAligned(year_, 4);
}

std::string WeekdayName(int weekday) {
  std::string name = kWeekdayNames[weekday];
  name.pop_back();  // the comma of the header
  return name;
}

std::string CalendarMonth::cellDate(int index) const {
  const int day = index + 1 - firstWeekday_;
  if (day < 1 || day > daysInMonth_) return {};
  std::string month = kMonthNames[month_ - 1];
  // The names are padded to nine characters for the header, so the trailing blanks go.
  month.erase(month.find_last_not_of(' ') + 1);
  return kWeekdayNames[index % 7] + (" " + std::to_string(day)) + " " + month + " " +
         std::to_string(year_);
}

std::string CalendarMonth::dateText() const {
  return RightAligned(year_, 4) + "/" + TwoDigits(month_) + "/" + TwoDigits(activeDay_);
}

void CalendarMonth::fillToday() {
  year_ = today_.year;
  month_ = today_.month;
  fill(today_.day);
}

void CalendarMonth::fillMonth() {
  const bool todaysMonth = year_ == today_.year && month_ == today_.month;
  fill(todaysMonth ? today_.day : 1);
}

void CalendarMonth::fill(int wantedDay) {
  firstWeekday_ = Weekday(1, month_, year_);
  daysInMonth_ = DaysInMonth(month_, year_);
  activeDay_ = wantedDay;
  // With the 1st on a Wednesday (3), day 29 lands in cell 31, and 31 % 7 gives Wednesday back. The
  // highest cell a day can reach is 31 + 6 - 1 = 36, within the 42.
  activeCell_ = wantedDay + firstWeekday_ - 1;
  bool todayFound = false;
  for (int index = 0; index < kCalendarCells; ++index) {
    Cell& cell = cells_[index];
    const int d = index + 1 - firstWeekday_;
    if (d < 1 || d > daysInMonth_) {
      cell.text.clear();
      cell.colors.outline = platform::kLightGrey;
      cell.colors.fill = platform::kLightGrey;  // the text colour stays
      continue;
    }
    cell.text = RightAligned(d, 2);
    const bool today = year_ == today_.year && month_ == today_.month && d == today_.day;
    if (today && wantedDay == today_.day) {
      cell.colors = kActiveToday;
      todayFound = true;
    } else {
      cell.colors = kDay;
    }
  }
  // Today's colours were not used, so the active cell, just painted as a plain day, gets its black
  // outline here.
  if (!todayFound) cells_[activeCell_].colors = kActive;
}

}  // namespace aids
