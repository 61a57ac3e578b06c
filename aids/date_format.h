#pragma once
// The date display format in force, program-wide: year/month/day until the program's options say
// otherwise.
#include "core/date_text.h"

namespace aids {

// The date format of a start, until the options say otherwise.
constexpr core::DateFormat kStartingDateFormat = core::DateFormat::YearMonthDay;

core::DateFormat CurrentDateFormat();
void SetCurrentDateFormat(core::DateFormat format);

}  // namespace aids
