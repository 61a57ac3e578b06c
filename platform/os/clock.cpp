/*
 * Gives the local calendar date from the system clock, unless a test has stored a date, which then
 * wins until it is cleared.
 */
#include "platform/os/clock.h"

#include <ctime>
#include <optional>

namespace platform {
namespace {
std::optional<Date> fixedToday;
}

Date Today() {
  if (fixedToday) return *fixedToday;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become January 2024.
  return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

namespace testing {
void SetToday(Date date) {
  fixedToday = date;
}
void ClearToday() {
  fixedToday.reset();
}
}  // namespace testing

}  // namespace platform
