#include "pathwik/trip_summary.h"

#include "core/amount_text.h"
#include "core/trip_record.h"

namespace pathwik {

namespace {
// The year and month of a stored date: "1998/02" of "1998/02/01".
constexpr std::size_t kMonthKeyLength = 7;
}  // namespace

reports::SummaryKind TripSummary() {
  reports::SummaryKind kind;
  kind.keyField = core::kTripDate;
  kind.keyLength = kMonthKeyLength;
  // The distance as stored; the table reads it as hundredths like a cost.
  kind.valueField = core::kTripDistance;
  kind.centsOf = core::AmountToCents;
  kind.shownValueOf = [](std::string_view distance) { return std::string(distance); };
  kind.templateName = "SUMMARY_DLG";
  kind.height = 204;
  kind.keyTitle = "Month";
  kind.valueTitle = "Distance";
  kind.nameSortText = "Month";
  kind.sumChartLabel = "Distance:";
  kind.countChartTitle = "MONTHS-TRIPS COUNT GRAPH";
  kind.sumChartTitle = "MONTHS-TRIPS DISTANCE GRAPH";
  // The trip book's summary window has no Print Summary button.
  kind.prints = false;
  return kind;
}

}  // namespace pathwik
