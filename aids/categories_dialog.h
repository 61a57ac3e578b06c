#pragma once
// "CATEGORIES_DLG": the user adds and deletes categories. OK makes the listed names the
// CategoryList and lets all of them pass the filter; a name used by an entry in view cannot be
// deleted.
#include "aids/category_list.h"
#include "core/record_collection.h"
#include "platform/ui/dialog_template.h"

namespace platform {
class Dialog;
class Window;
}  // namespace platform

namespace aids {

// Controls.
constexpr int kNewCategoryEdit = 236;
constexpr int kCategoryListBox = 234;
constexpr int kAddCategory = 237;
constexpr int kDeleteCategory = 235;

inline constexpr const char* kCategoryInUse = "Category cannot be deleted - used in a transaction.";
inline constexpr const char* kDeleteCategoryQuestion =
    "Are you sure that you are not using this category in other accounts? Do you want to delete "
    "it anyway?";

platform::DialogTemplate CategoriesDialogTemplate();

// Runs the dialog over the entries of `book` that are in view; returns kOk or kCancel.
int RunCategoriesDialog(platform::Window* owner, const core::RecordCollection& book);

// "Cate&gories" of the detail spread: the dialog, then the spread's category fields offer the
// CategoryList again, whichever way the dialog ended.
void EditCategories(platform::Dialog& spread, const core::RecordCollection& book);

}  // namespace aids
