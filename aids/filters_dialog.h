#pragma once
// "DIALOG_1", "SET FILTERS FOR DISPLAYED ENTRIES": the period and the categories that the
// expense book shows. The dialog edits the program's FilterSettings and, on OK, the
// FilterCategorySet; Cancel leaves both as they were.
#include "aids/filters_help.h"
#include "core/record_collection.h"
#include "platform/ui/dialog_template.h"

namespace platform {
class Window;
}

namespace aids {

// Controls.
constexpr int kAllCategories = 234;
constexpr int kSelectedCategories = 262;
constexpr int kSelectAllCategories = 238;
constexpr int kAddFilterCategory = 237;
constexpr int kUnselectAllCategories = 239;
constexpr int kDeleteFilterCategory = 235;
constexpr int kAllDates = 248;
constexpr int kDefinedPeriod = 249;
constexpr int kFromDate = 250;
constexpr int kToDate = 251;
constexpr int kFromCalendar = 252;
constexpr int kToCalendar = 253;
constexpr int kFiltersHelp = 998;

// The trip book's dialog holds the period only.
platform::DialogTemplate FiltersDialogTemplate(FilterBook book = FilterBook::Expense);

// The expense book's display filter: the program's period and its FilterCategorySet.
void ApplyExpenseFilter(core::RecordCollection& book);
// The trip book's display filter: the program's period only.
void ApplyTripFilter(core::RecordCollection& book);

// "&Filters": runs the dialog and, on OK, filters `book` anew. True on OK, when the book is to be
// shown again from its first entry.
bool EditFilters(platform::Window* owner, core::RecordCollection& book,
                 FilterBook kind = FilterBook::Expense);

}  // namespace aids
