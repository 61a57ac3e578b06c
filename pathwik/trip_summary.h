#pragma once
// The trip book's summary: one line per month of the trip date (year/month) with the sum of the
// distances.
#include "reports/summary/summary_kind.h"

namespace pathwik {

reports::SummaryKind TripSummary();

}  // namespace pathwik
