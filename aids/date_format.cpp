/*
 * Reads and sets the date format held in the shared program state.
 */
#include "aids/date_format.h"

#include "aids/aids_state.h"

namespace aids {

core::DateFormat CurrentDateFormat() {
  return TheAidsState().dateFormat;
}
void SetCurrentDateFormat(core::DateFormat format) {
  TheAidsState().dateFormat = format;
}

}  // namespace aids
