/*
 * Builds one trip record by appending its texts in order, date first and total last, drawing
 * values from the caller's generator and so advancing it.
 */
#include "bench/trip_book.h"

#include <string>

#include "bench/saved_book.h"
#include "core/trip_record.h"

namespace bench {

core::RecordPtr RandomTrip(std::mt19937& random) {
  auto record = std::make_unique<core::BookRecord>(core::kTripFieldCount);
  record->appendField(RandomDate(random));
  record->appendField(RandomText(random, 5, 30));               // trip name
  record->appendField(RandomText(random, 0, 200));              // notes
  // The remainder is 0 to 499, giving 0.25 to 499.25.
  record->appendField(std::to_string(random() % 500) + ".25");  // distance
  record->appendField("");                                      // total
  return record;
}

}  // namespace bench
