#pragma once
// The options block of the expense book (CAR.opt): the modem's COM port and the date format, seven
// 16-bit words that are each the state of one radio button of the options dialog. It is also the
// program-wide home of the date display format derived from it.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/date_text.h"

namespace aids {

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
// The date format of a start, until the options say otherwise.
constexpr core::DateFormat kStartingDateFormat = core::DateFormat::YearMonthDay;
constexpr int kOptionsBytes = 2 * kOptionWordCount;

struct ExpenseBookOptions {
  // Built in: COM2 and year/month/day.
  std::array<std::uint16_t, kOptionWordCount> words{0, 1, 0, 0, 0, 0, 1};
  friend bool operator==(const ExpenseBookOptions&, const ExpenseBookOptions&) = default;
};

// The program-wide options block.
ExpenseBookOptions& TheOptions();

// The date display format, year/month/day until the options say otherwise.
core::DateFormat CurrentDateFormat();
void SetCurrentDateFormat(core::DateFormat format);
// The first date format word set to 1 (month/day/year, day/month/year, year/month/day, in that
// order of precedence); `current` when none is.
core::DateFormat DeriveDateFormat(const ExpenseBookOptions& options, core::DateFormat current);
// The modem port: "COM1".."COM3" by the first port word set to 1, otherwise "COM4".
std::string ModemPortName(const ExpenseBookOptions& options);

// The little-endian words of an options file's bytes into `words`, when the bytes hold them all.
bool ReadOptionWords(std::string bytes, std::span<std::uint16_t> words);

// Reads the block from `fileName` (CAR.opt) when the file holds all 14 bytes, and derives the
// date format from it; otherwise the block and the format stay. True when the block was read.
bool LoadOptions(const std::string& fileName);
// Writes the 14 bytes; false when the file could not be written (callers stay silent).
bool SaveOptions(const std::string& fileName);
// The date format that the program starts with on the options file `fileName`, the program's
// own options left as they are: kStartingDateFormat when the file is missing or short.
core::DateFormat StartingDateFormat(const std::string& fileName);

}  // namespace aids
