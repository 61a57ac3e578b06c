#pragma once
// The trip book's options block (pathwik.opt): three 16-bit words, the check states of the date
// format radio buttons of its options dialog.
#include <array>
#include <cstdint>
#include <string>

#include "core/date_text.h"

namespace pathwik {

// Word order of the block.
enum TripOptionWord : int {
  kTripMonthDayYear = 0,
  kTripDayMonthYear = 1,
  kTripYearMonthDay = 2,
};

constexpr int kTripOptionWordCount = 3;

struct TripBookOptions {
  // Built in: year/month/day.
  std::array<std::uint16_t, kTripOptionWordCount> words{0, 0, 1};
  friend bool operator==(const TripBookOptions&, const TripBookOptions&) = default;
};

// The first word set to 1 (month/day/year, day/month/year, year/month/day, in that order of
// precedence); `current` when none is.
core::DateFormat DeriveDateFormat(const TripBookOptions& options, core::DateFormat current);

// Reads the block from `fileName` and derives the program's date format from it. A missing file
// leaves the block; a file shorter than the block is a read error that leaves every word 0 and
// the date format as it was.
void LoadTripOptions(const std::string& fileName, TripBookOptions& options);
// The date format that the program starts with on the options file `fileName`, the program's
// own options left as they are: aids::kStartingDateFormat when the file is missing or short.
core::DateFormat StartingTripDateFormat(const std::string& fileName);
// Writes the 6 bytes; false when the file could not be written (callers stay silent).
bool SaveTripOptions(const std::string& fileName, const TripBookOptions& options);

}  // namespace pathwik
