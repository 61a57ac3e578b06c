#pragma once
// The user's locale for numbers as the C library resolves it from the environment: LC_ALL, else
// LC_NUMERIC, else LANG, else the C locale. The programs never make it their own (their numbers
// stay in the C locale's form); a command asks for it when it writes for the user's spreadsheet.
#include <string>

namespace platform {

struct NumberLocale {
  std::string name;         // as the environment names it; "C" when it names none
  std::string decimalMark;  // as the C library gives it; empty when the locale is not installed
};

// The user's locale for numbers.
NumberLocale UserNumberLocale();

}  // namespace platform
