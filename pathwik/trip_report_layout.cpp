/*
 * Fills a layout by value with five columns and two sort orders, each order pairing its label with
 * the trip field to sort by; members not set here keep their defaults.
 */
#include "pathwik/trip_report_layout.h"

#include "core/trip_record.h"

namespace pathwik {

reports::ReportLayout TripReportLayout() {
  reports::ReportLayout layout;
  layout.fields = {
      {"Trip Date", "Date", 7, false},       {"Trip Name", "Trip Name", 15, false},
      {"Trip Note", "Notes", 0, true},       {"Trip Distance", "Trip Distance", 8, false},
      {"Total Distance", "Total", 8, false},
  };
  // "Group By" offers only "NONE".
  layout.orders = {{"Date", core::kTripDate}, {"Header", core::kTripName}};
  layout.dialogWidth = 241;
  layout.dialogHeight = 199;
  return layout;
}

}  // namespace pathwik
