#pragma once
// The trip book's entry: five text fields.
#include "core/book_record.h"

namespace core {

enum TripField {
  kTripDate = 0,
  kTripName = 1,
  kTripNotes = 2,
  kTripDistance = 3,
  kTripTotal = 4,
};
constexpr int kTripFieldCount = 5;

// Acceptable: a date with a trip name and a distance, or a wholly blank page (no date and nothing
// else).
bool IsAcceptableTrip(const BookRecord& record);

}  // namespace core
