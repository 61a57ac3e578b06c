#pragma once
// The entry aids' part of the program-wide state (core/program_state.h): the date format in
// force, the colour scheme and the colour templates' file, the category lists,
// the filter settings with the entries they hide, and the summary button that asked for a popup.
#include <string>

#include "aids/category_list.h"
#include "aids/color_scheme.h"
#include "aids/date_format.h"
#include "aids/display_filter.h"
#include "core/date_text.h"
#include "core/hidden_list.h"

namespace aids {

struct AidsState {
  core::DateFormat dateFormat = kStartingDateFormat;
  ColorScheme colorScheme;
  std::string colorTemplateFile = "color_t.lst";
  CategoryList categories;
  FilterCategorySet filterCategories;
  FilterSettings filterSettings;
  core::HiddenList hiddenEntries;
  int lastPopupButton = 0;
};

// This part inside the program's one owner of its state.
AidsState& TheAidsState();

}  // namespace aids
