#pragma once
// The options block of the expense book (CAR.opt): the modem's COM port and the date format, seven
// 16-bit words that are each the state of one radio button of the options dialog.
#include <array>
#include <cstdint>
#include <string>

#include "core/date_text.h"

namespace fendal {

// Word order of the block.
enum OptionWord : int {
  kCom1 = 0,
  kCom2 = 1,
  kCom3 = 2,
  kCom4 = 3,
  kMonthDayYear = 4,
  kDayMonthYear = 5,
  kYearMonthDay = 6,
};

constexpr int kOptionWordCount = 7;
constexpr int kOptionsBytes = 2 * kOptionWordCount;

struct ExpenseBookOptions {
  // Built in: COM2 and year/month/day.
  std::array<std::uint16_t, kOptionWordCount> words{0, 1, 0, 0, 0, 0, 1};
  friend bool operator==(const ExpenseBookOptions&, const ExpenseBookOptions&) = default;
};

// The first date format word set to 1 (month/day/year, day/month/year, year/month/day, in that
// order of precedence); `current` when none is.
core::DateFormat DeriveDateFormat(const ExpenseBookOptions& options, core::DateFormat current);
// The modem port: "COM1".."COM3" by the first port word set to 1, otherwise "COM4".
std::string ModemPortName(const ExpenseBookOptions& options);

// Reads the block from `fileName` (CAR.opt) when the file holds all 14 bytes, and derives the
// program's date format from it; otherwise the block and the format stay. True when the block
// was read.
bool LoadExpenseOptions(const std::string& fileName, ExpenseBookOptions& options);
// Writes the 14 bytes; false when the file could not be written (callers stay silent).
bool SaveExpenseOptions(const std::string& fileName, const ExpenseBookOptions& options);
// The date format that the program starts with on the options file `fileName`, the program's
// own options left as they are: aids::kStartingDateFormat when the file is missing or short.
core::DateFormat StartingDateFormat(const std::string& fileName);

}  // namespace fendal
