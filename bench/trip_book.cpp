#include "bench/trip_book.h"

#include <cstdio>
#include <string>

#include "bench/saved_book.h"
#include "core/trip_record.h"

namespace bench {

core::RecordPtr RandomTrip(std::mt19937& random) {
  auto record = std::make_unique<core::BookRecord>(core::kTripFieldCount);
  char date[11];
  std::snprintf(date, sizeof date, "%04d/%02d/%02d", 1990 + static_cast<int>(random() % 30),
                1 + static_cast<int>(random() % 12), 1 + static_cast<int>(random() % 28));
  record->appendField(date);
  record->appendField(RandomText(random, 5, 30));               // trip name
  record->appendField(RandomText(random, 0, 200));              // notes
  record->appendField(std::to_string(random() % 500) + ".25");  // distance
  record->appendField("");                                      // total
  return record;
}

}  // namespace bench
