#pragma once
// "FILTERS_HLP": what the filters of the expense book do.
#include "platform/dialog_template.h"

namespace platform {
class Window;
}

namespace aids {

platform::DialogTemplate FiltersHelpTemplate();
// Shows it as a help dialog, modally to `owner`.
void ShowFiltersHelp(platform::Window* owner);

}  // namespace aids
