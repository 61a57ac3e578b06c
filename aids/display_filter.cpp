#include "aids/display_filter.h"

#include "aids/aids_state.h"

namespace aids {

FilterSettings& ProgramFilterSettings() {
  return TheAidsState().filterSettings;
}

core::HiddenList& ProgramHiddenList() {
  return TheAidsState().hiddenEntries;
}

bool PassesFilter(const core::BookRecord& entry, const FilterSettings& settings, int dateField,
                  int categoryField, const CategoryTest& categoryPasses) {
  // Dates compare as texts: the stored year/month/day form sorts in date order. With all dates
  // and no category test the entry itself is not read.
  auto inPeriod = [&] {
    const std::string_view date = entry.text(dateField);
    return settings.fromDate <= date && date <= settings.toDate;
  };
  return (settings.allDates || inPeriod()) &&
         (!categoryPasses || categoryPasses(std::string(entry.text(categoryField))));
}

void ApplyFilter(core::RecordCollection& book, const FilterSettings& settings, int dateField,
                 int categoryField, const CategoryTest& categoryPasses) {
  ProgramHiddenList().hide(book, [&](const core::BookRecord& entry) {
    return PassesFilter(entry, settings, dateField, categoryField, categoryPasses);
  });
}

void RestoreHiddenEntries(core::RecordCollection& book) {
  ProgramHiddenList().returnAll(book);
}

void ResetFilterForNewBook(core::RecordCollection& book) {
  RestoreHiddenEntries(book);
  ProgramFilterSettings().allDates = true;
}

}  // namespace aids
