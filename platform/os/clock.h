#pragma once
// The system date, which tests can fix.

namespace platform {

struct Date {
  int year;
  int month;  // 1..12
  int day;    // 1..31
};

Date Today();

namespace testing {
// Fixes the date that Today() reports until ClearToday() is called.
void SetToday(Date date);
void ClearToday();
}  // namespace testing

}  // namespace platform
