/*
 * Adds new categories to the category list, the filter set and the spread's two fields together,
 * and can rebuild the fields from the list. Both lists are checked for room before anything is
 * added, so a full one stops the whole addition.
 */
#include "aids/register_category.h"

#include "aids/category_list.h"
#include "platform/ui/dialog.h"

namespace aids {

void RegisterCategory(platform::Dialog* spread, const std::string& text) {
  if (text.empty() || Categories().indexOf(text) >= 0) return;
  // A full list (from a car.cat at the collection limit) takes no more.
  if (Categories().count() >= core::kMaxCollectionSize ||
      FilterCategories().count() >= core::kMaxCollectionSize) {
    return;
  }
  if (spread != nullptr) {
    for (int id : {kLeftCategoryField, kRightCategoryField}) spread->addString(id, text);
  }
  Categories().insert(text);
  FilterCategories().insert(text);
}

void RefillCategoryFields(platform::Dialog& spread) {
  for (int id : {kLeftCategoryField, kRightCategoryField}) {
    // Saved before the list is cleared, then put back even if it is no category.
    const std::string shown = spread.text(id);
    spread.clearList(id);
    for (const std::string& category : Categories()) spread.addString(id, category);
    spread.setText(id, shown);
  }
}

}  // namespace aids
