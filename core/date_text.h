#pragma once
// Dates are stored as ten characters year/month/day (1998/02/01); the user's date format governs
// how they are shown and typed.
#include <string>

namespace core {

enum class DateFormat { YearMonthDay = 0, MonthDayYear = 1, DayMonthYear = 2 };

// In place; empty text stays empty. Characters move by position, without any check.
void StorageToDisplay(std::string& text, DateFormat format);
void DisplayToStorage(std::string& text, DateFormat format);
// The system date in stored form.
std::string TodayText();

}  // namespace core
