#pragma once
// The trip book's record page: the detail spread with the five fields of a trip on each
// page, its record check and leave-page question, the Total recalculation when a distance
// changed, and the trip book's own commands on the spread: Calculator, Regular Trips, the "<-"
// buttons of each page, Delete and Print.
#include "book/detail_spread.h"
#include "pathwik/distance_calc_state.h"
#include "pathwik/regular_entry.h"

namespace pathwik {

inline constexpr const char* kIncompleteTripQuestion =
    "The Date, Trip Header and Distance fields cannot be empty!\rDo you want to continue anyway?";

// What the trip aids keep while the book window lives.
struct TripAids {
  RegularEntryList regularEntries;
  DistanceCalcState distanceCalc;
};

class TripRecordPage : public core::DetailSpread {
 public:
  TripRecordPage(core::DataFile& dataFile, int index, TripAids& aids);

  void command(int id, int notifyCode) override;

 protected:
  bool recordCheck(const core::BookRecord& record) const override;
  // The trip book recomputes the totals after every Delete, whatever the answer (command()), in
  // place of the spread's recompute after a delete.
  void recordDeleted() override {}
  void recomputeTotals() override;
  core::PageLook look() const override;
  void addHelpControls(aids::HelpControls& help) override;
  int helpNumberOf(int id) const override;

 private:
  // Fills page `page` from a Regular Entry chosen in "REGULAR TRIPS".
  void applyRegularEntry(int page);

  TripAids& aids_;
};

// The Total recalculation: the running total of the distances over the whole book, hidden
// entries included; the filter is applied again.
void RecomputeTripTotals(core::RecordCollection& book);

}  // namespace pathwik
