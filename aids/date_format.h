#pragma once
// The date display format in force, program-wide: year/month/day until the program's options say
// otherwise.
#include "core/date_text.h"

namespace aids {

core::DateFormat CurrentDateFormat();
void SetCurrentDateFormat(core::DateFormat format);

}  // namespace aids
