/*
 * Turns the three option words into a date format and moves them between memory and the options
 * file, with DeriveDateFormat as the one rule that both readers share.
 */
#include "pathwik/trip_book_options.h"

#include "aids/date_format.h"
#include "aids/options_dialog.h"
#include "core/object_stream.h"
#include "core/settings_file.h"
#include "platform/os/file.h"

namespace pathwik {
namespace {

constexpr std::size_t kTripOptionsBytes = 2 * kTripOptionWordCount;

}  // namespace

core::DateFormat DeriveDateFormat(const TripBookOptions& options, core::DateFormat current) {
  // Only the exact value 1 counts as set; words {0, 1, 1} give day/month/year because the second
  // test returns first.
  if (options.words[kTripMonthDayYear] == 1) return core::DateFormat::MonthDayYear;
  if (options.words[kTripDayMonthYear] == 1) return core::DateFormat::DayMonthYear;
  if (options.words[kTripYearMonthDay] == 1) return core::DateFormat::YearMonthDay;
  return current;
}

void LoadTripOptions(const std::string& fileName, TripBookOptions& options) {
  std::string bytes;
  if (!core::ReadSettingsFile(fileName, bytes)) return;
  // Reports a whole read only for exactly 6 bytes. It must stay ahead of the next call, which
  // moves `bytes` away.
  core::SettingsFileReadWhole(fileName, bytes.size() == kTripOptionsBytes);
  if (!aids::ReadOptionWords(std::move(bytes), options.words)) {
    // With all words 0, DeriveDateFormat matches no test and would return its `current`.
    options.words.fill(0);
    return;
  }
  aids::SetCurrentDateFormat(DeriveDateFormat(options, aids::CurrentDateFormat()));
}

core::DateFormat StartingTripDateFormat(const std::string& fileName) {
  std::string bytes;
  TripBookOptions options;
  if (!platform::ReadWholeFile(fileName, bytes) ||
      !aids::ReadOptionWords(std::move(bytes), options.words))
    return aids::kStartingDateFormat;
  return DeriveDateFormat(options, aids::kStartingDateFormat);
}

bool SaveTripOptions(const std::string& fileName, const TripBookOptions& options) {
  core::ObjectStream stream;
  stream.openBytes({});
  // Array order is file order, so it must stay that of TripOptionWord.
  for (std::uint16_t word : options.words) stream.writeWord(word);
  return core::WriteSettingsFile(fileName, stream.bytes());
}

}  // namespace pathwik
