#pragma once
// The trip book's fields as its reports print them.
#include "reports/engine/report_layout.h"

namespace pathwik {

// Fields 0..4 of a trip; no grouping; order by date or trip name; "PRINT OPTIONS" 241 × 199.
reports::ReportLayout TripReportLayout();

}  // namespace pathwik
