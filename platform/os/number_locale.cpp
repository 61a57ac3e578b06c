#include "platform/os/number_locale.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>

namespace platform {
namespace {

constexpr const char* kCLocale = "C";

// The name the C library takes the locale of numbers from: the first of these that is set.
std::string NameFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return kCLocale;
}

}  // namespace

NumberLocale UserNumberLocale() {
  NumberLocale user{NameFromEnvironment(), {}};
  // A locale object of its own, so that the program's own locale stays the C locale.
  const locale_t numbers = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (numbers == static_cast<locale_t>(0)) return user;
  user.decimalMark = ::nl_langinfo_l(RADIXCHAR, numbers);
  ::freelocale(numbers);
  return user;
}

}  // namespace platform
