/*
 * Turns the seven option words into a date format and a modem port name, and moves them between
 * memory and the options file. Loading and the start-up query both run the words they read through
 * DeriveDateFormat, but of the two only loading touches the caller's block and the current date
 * format.
 */
#include "fendal/expense_options.h"

#include "aids/date_format.h"
#include "aids/options_dialog.h"
#include "core/object_stream.h"
#include "core/settings_file.h"
#include "platform/os/file.h"

namespace fendal {
namespace {

// Exactly 1 counts as set, so a word of 2 read from a file is treated like 0.
bool IsSet(const ExpenseBookOptions& options, int word) {
  return options.words[static_cast<std::size_t>(word)] == 1;
}

}  // namespace

core::DateFormat DeriveDateFormat(const ExpenseBookOptions& options, core::DateFormat current) {
  if (IsSet(options, kMonthDayYear)) return core::DateFormat::MonthDayYear;
  if (IsSet(options, kDayMonthYear)) return core::DateFormat::DayMonthYear;
  if (IsSet(options, kYearMonthDay)) return core::DateFormat::YearMonthDay;
  return current;
}

std::string ModemPortName(const ExpenseBookOptions& options) {
  // COM4 needs no test because it is the fallback. The built-in port words 0, 1, 0, 0 stop the
  // loop at port 1, which gives "COM2".
  for (int port = kCom1; port < kCom4; ++port) {
    if (IsSet(options, port)) return "COM" + std::to_string(port + 1);
  }
  return "COM4";
}

bool LoadExpenseOptions(const std::string& fileName, ExpenseBookOptions& options) {
  std::string bytes;
  if (!core::ReadSettingsFile(fileName, bytes)) return false;
  // The size has to be taken here, before the next statement moves the bytes away.
  core::SettingsFileReadWhole(fileName, bytes.size() == kOptionsBytes);
  if (!aids::ReadOptionWords(std::move(bytes), options.words)) return false;
  aids::SetCurrentDateFormat(DeriveDateFormat(options, aids::CurrentDateFormat()));
  return true;
}

core::DateFormat StartingDateFormat(const std::string& fileName) {
  std::string bytes;
  ExpenseBookOptions options;
  if (!platform::ReadWholeFile(fileName, bytes) ||
      !aids::ReadOptionWords(std::move(bytes), options.words))
    return aids::kStartingDateFormat;
  return DeriveDateFormat(options, aids::kStartingDateFormat);
}

bool SaveExpenseOptions(const std::string& fileName, const ExpenseBookOptions& options) {
  core::ObjectStream stream;
  stream.openBytes({});
  // Array order is file order, with kCom1 first.
  for (std::uint16_t word : options.words) stream.writeWord(word);
  return core::WriteSettingsFile(fileName, stream.bytes());
}

}  // namespace fendal
