#pragma once
// The display filter: entries outside a date period (and, in the expense book, outside the chosen
// categories) are moved out of the book into the hidden list, so that every view of the book sees
// only the entries that pass.
#include <functional>
#include <string>

#include "core/hidden_list.h"
#include "core/record_collection.h"

namespace aids {

struct FilterSettings {
  bool allDates = true;
  std::string fromDate = "0000/00/00";
  std::string toDate = "9999/99/99";
};

// The program's settings (not kept in any file) and its hidden list.
FilterSettings& ProgramFilterSettings();
core::HiddenList& ProgramHiddenList();

// Whether an entry's category passes; none for a book without a category test.
using CategoryTest = std::function<bool(const std::string& category)>;

// Whether the entry passes: its date inside the period (both ends included, an empty date never
// inside a defined period) and its category accepted.
bool PassesFilter(const core::BookRecord& entry, const FilterSettings& settings, int dateField,
                  int categoryField, const CategoryTest& categoryPasses);

// Returns the hidden entries first, then hides every entry that fails.
void ApplyFilter(core::RecordCollection& book, const FilterSettings& settings, int dateField,
                 int categoryField, const CategoryTest& categoryPasses);
void RestoreHiddenEntries(core::RecordCollection& book);
// Before another book is loaded: every entry back, and the period back to all dates.
void ResetFilterForNewBook(core::RecordCollection& book);

}  // namespace aids
