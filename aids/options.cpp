/*
 * Keeps the options block and the date format in step with the options file. Loading fills the
 * block in the shared program state and then derives the format from it, while saving writes only
 * the words, since the format can be derived again.
 */
#include "aids/options.h"

#include "aids/aids_state.h"
#include "core/object_stream.h"
#include "core/settings_file.h"
#include "platform/file.h"

namespace aids {
namespace {

// Only the value 1 counts as set; a word of 2 from a file is treated like 0.
bool IsSet(const ExpenseBookOptions& options, int word) {
  return options.words[static_cast<std::size_t>(word)] == 1;
}

}  // namespace

bool ReadOptionWords(std::string bytes, std::span<std::uint16_t> words) {
  if (bytes.size() < 2 * words.size()) return false;
  core::ObjectStream stream;
  stream.openBytes(std::move(bytes));
  for (std::uint16_t& word : words) word = stream.readWord();
  return true;
}

ExpenseBookOptions& TheOptions() {
  return TheAidsState().options;
}

core::DateFormat CurrentDateFormat() {
  return TheAidsState().dateFormat;
}
void SetCurrentDateFormat(core::DateFormat format) {
  TheAidsState().dateFormat = format;
}

core::DateFormat DeriveDateFormat(const ExpenseBookOptions& options, core::DateFormat current) {
  if (IsSet(options, kMonthDayYear)) return core::DateFormat::MonthDayYear;
  if (IsSet(options, kDayMonthYear)) return core::DateFormat::DayMonthYear;
  if (IsSet(options, kYearMonthDay)) return core::DateFormat::YearMonthDay;
  return current;
}

std::string ModemPortName(const ExpenseBookOptions& options) {
  // The loop stops before kCom4, whose word is never looked at: COM4 is the answer when the first
  // three are not set.
  for (int port = kCom1; port < kCom4; ++port) {
    if (IsSet(options, port)) return "COM" + std::to_string(port + 1);
  }
  return "COM4";
}

bool LoadOptions(const std::string& fileName) {
  std::string bytes;
  if (!core::ReadSettingsFile(fileName, bytes)) return false;
  // The size must be taken before the bytes are moved away below. A file longer than 14 bytes
  // passes false here, yet its first seven words are still loaded.
  core::SettingsFileReadWhole(fileName, bytes.size() == kOptionsBytes);
  ExpenseBookOptions& options = TheOptions();
  if (!ReadOptionWords(std::move(bytes), options.words)) return false;
  SetCurrentDateFormat(DeriveDateFormat(options, CurrentDateFormat()));
  return true;
}

core::DateFormat StartingDateFormat(const std::string& fileName) {
  std::string bytes;
  // A local block keeps TheOptions() untouched.
  ExpenseBookOptions options;
  if (!platform::ReadWholeFile(fileName, bytes) ||
      !ReadOptionWords(std::move(bytes), options.words))
    return kStartingDateFormat;
  return DeriveDateFormat(options, kStartingDateFormat);
}

bool SaveOptions(const std::string& fileName) {
  core::ObjectStream stream;
  stream.openBytes({});
  for (std::uint16_t word : TheOptions().words) stream.writeWord(word);
  return core::WriteSettingsFile(fileName, stream.bytes());
}

}  // namespace aids
