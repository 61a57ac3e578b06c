/*
 * Checks a trip page: with a date, notes and total stay optional; without one, even a lone note is
 * refused.
 */
#include "core/trip_record.h"

namespace core {

bool IsAcceptableTrip(const BookRecord& record) {
  if (!record.isEmpty(kTripDate))
    return !record.isEmpty(kTripName) && !record.isEmpty(kTripDistance);
  for (int i = 0; i < record.fieldCount(); ++i)
    if (!record.isEmpty(i)) return false;
  return true;
}

}  // namespace core
