#pragma once
// New categories met in entries join the program's lists, and the detail spread's two category
// fields offer what the CategoryList holds.
#include <string>

namespace platform {
class Dialog;
}

namespace aids {

// The category fields of the expense book's detail spread, left page and right page.
constexpr int kLeftCategoryField = 214;
constexpr int kRightCategoryField = 215;

// A text that is not empty and not yet a category is added to the drop-down lists of both
// category fields of `spread` (when given) and to the CategoryList and the FilterCategorySet.
void RegisterCategory(platform::Dialog* spread, const std::string& text);

// Fills both category fields' lists from the CategoryList in its order, each field keeping the
// text it showed.
void RefillCategoryFields(platform::Dialog& spread);

}  // namespace aids
