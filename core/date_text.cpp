/*
 * Converts dates between stored and displayed order by cutting fixed positions and rejoining them,
 * and formats today's date in stored form. The two directions undo each other only for complete
 * ten-character dates.
 */
#include "core/date_text.h"

#include <cstdio>
#include <initializer_list>
#include <utility>

#include "platform/os/clock.h"

namespace core {
namespace {

// Pieces of `text` (first position, length) joined by "/"; positions past the end give nothing.
std::string Rearrange(const std::string& text,
                      std::initializer_list<std::pair<std::size_t, std::size_t>> pieces) {
  std::string result;
  bool first = true;
  for (auto [at, length] : pieces) {
    // The slash is added even when a piece is missing: "1998/02" shown month first becomes
    // "02//1998".
    if (!first) result += '/';
    first = false;
    // substr throws when the start lies past the end, hence the test; a length that runs over is
    // merely cut short.
    if (at < text.size()) result += text.substr(at, length);
  }
  return result;
}

}  // namespace

void StorageToDisplay(std::string& text, DateFormat format) {
  // Without this return an empty date would become "//".
  if (text.empty()) return;
  switch (format) {
    case DateFormat::YearMonthDay:
      break;
    case DateFormat::MonthDayYear:
      text = Rearrange(text, {{5, 2}, {8, 2}, {0, 4}});
      break;
    case DateFormat::DayMonthYear:
      text = Rearrange(text, {{8, 2}, {5, 2}, {0, 4}});
      break;
  }
}

void DisplayToStorage(std::string& text, DateFormat format) {
  if (text.empty()) return;
  switch (format) {
    case DateFormat::YearMonthDay:
      break;
    case DateFormat::MonthDayYear:
      // 02/01/1998 gives 1998, 02, 01, so 1998/02/01.
      text = Rearrange(text, {{6, 4}, {0, 2}, {3, 2}});
      break;
    case DateFormat::DayMonthYear:
      text = Rearrange(text, {{6, 4}, {3, 2}, {0, 2}});
      break;
  }
}

std::string TodayText() {
  platform::Date today = platform::Today();
  char text[16];
  // The remainder keeps the year within four digits, as the fixed positions above require.
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", today.year % 10000, today.month, today.day);
  return text;
}

}  // namespace core
