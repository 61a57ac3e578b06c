#pragma once
// The expense book's categories: the CategoryList kept in car.cat and the FilterCategorySet of the
// categories that the display filter lets through. Both live from start-up to exit.
#include "core/sorted_text_collection.h"

namespace aids {

inline constexpr const char* kCategoryFile = "car.cat";
// A category name is at most this long, wherever it is typed.
constexpr int kCategoryTextLimit = 24;

// Texts in byte order, case-sensitive, without duplicates.
class CategoryList : public core::SortedTextCollection {
 public:
  CategoryList() : core::SortedTextCollection(1, 1, false) {}
};
using FilterCategorySet = CategoryList;

CategoryList& Categories();
FilterCategorySet& FilterCategories();

// Reads car.cat into the CategoryList (empty when it cannot be read) and lets every category pass
// the filter.
void LoadCategories();
// Replaces car.cat by the CategoryList, silently keeping the old file when it cannot be written
// (and one that was not read whole is kept aside first). Both lists stay as they are.
void SaveCategories();

}  // namespace aids
