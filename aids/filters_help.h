#pragma once
// "FILTERS_HLP": what the filters of a book do.
#include "platform/ui/dialog_template.h"

namespace platform {
class Window;
}

namespace aids {

// Which book the filters work on: the trip book filters by period only.
enum class FilterBook { Expense, Trip };

platform::DialogTemplate FiltersHelpTemplate(FilterBook book = FilterBook::Expense);
// Shows it as a help dialog, modally to `owner`.
void ShowFiltersHelp(platform::Window* owner, FilterBook book = FilterBook::Expense);

}  // namespace aids
