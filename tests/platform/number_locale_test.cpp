// The user's locale for numbers is looked up as the C library looks it up, variable by variable,
// without changing the program's own locale.
#include "platform/os/number_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <optional>
#include <string>

#include "tests/support/environment_variable.h"

namespace platform {
namespace {

// The locales fr_FR.UTF-8 and de_DE.UTF-8 are made by make test-deps.
TEST(UserLocale, TakesLcAllThenLcNumericThenLang) {
  const testsupport::EnvironmentVariable all("LC_ALL", std::nullopt);
  const testsupport::EnvironmentVariable numeric("LC_NUMERIC", std::nullopt);
  const testsupport::EnvironmentVariable lang("LANG", std::nullopt);
  struct Case {
    std::optional<std::string> all, numeric, lang;
    const char* name;
    const char* decimalMark;
  } cases[] = {
      {"de_DE.UTF-8", "C", "C", "de_DE.UTF-8", ","},
      {"C.UTF-8", "fr_FR.UTF-8", "fr_FR.UTF-8", "C.UTF-8", "."},
      {std::nullopt, "fr_FR.UTF-8", "C", "fr_FR.UTF-8", ","},
      {"", "", "de_DE.UTF-8", "de_DE.UTF-8", ","},
      {std::nullopt, std::nullopt, std::nullopt, "C", "."},
      // Not installed: the name is told, the mark is not known.
      {std::nullopt, "xx_XX.UTF-8", "de_DE.UTF-8", "xx_XX.UTF-8", ""},
  };
  for (const Case& c : cases) {
    all.set(c.all);
    numeric.set(c.numeric);
    lang.set(c.lang);
    const NumberLocale user = UserNumberLocale();
    EXPECT_EQ(user.name, c.name);
    EXPECT_EQ(user.decimalMark, c.decimalMark)
        << c.name << (std::strlen(c.decimalMark) > 0 ? " (is it installed? make test-deps)" : "");
  }
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}

}  // namespace
}  // namespace platform
