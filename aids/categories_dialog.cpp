/*
 * Edits the category names in a list box that serves as the working copy. Additions stay in the
 * box until OK, when accept() rebuilds the CategoryList from its lines, so Cancel drops them. A
 * deletion is checked against the book's entries and confirmed first, and it reaches the filter
 * set immediately. EditCategories() then refreshes the category fields of the spread.
 */
#include "aids/categories_dialog.h"

#include <string>

#include "aids/category_list.h"
#include "aids/register_category.h"
#include "core/expense_record.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"

namespace aids {
namespace {

using platform::ControlKind;

// The longest text taken from the list for a deletion.
constexpr std::size_t kSelectedTextLimit = 80;

// Compares whole names, case included. Records with too few fields to hold a category are passed
// over before field() is called on them.
bool UsedByAnEntry(const core::RecordCollection& book, const std::string& category) {
  for (const core::RecordPtr& entry : book) {
    if (entry->fieldCount() > core::kExpenseCategory &&
        entry->field(core::kExpenseCategory) == category) {
      return true;
    }
  }
  return false;
}

class CategoriesDialog : public platform::Dialog {
 public:
  explicit CategoriesDialog(const core::RecordCollection& book)
      : Dialog(CategoriesDialogTemplate()), book_(book) {}

 private:
  void setUp() override;
  void command(int id, int code) override;
  void add();
  void deleteSelected();
  void accept();

  // Held by reference, so the book must outlive the dialog.
  const core::RecordCollection& book_;
};

void CategoriesDialog::setUp() {
  setTextLimit(kNewCategoryEdit, kCategoryTextLimit);
  for (const std::string& category : Categories()) addString(kCategoryListBox, category);
  // Starts with the first line selected, so that Delete has a line to work on.
  selectIndex(kCategoryListBox, 0);
  setText(kNewCategoryEdit, "");
}

void CategoriesDialog::command(int id, int code) {
  const bool clicked = code == platform::notify::Clicked;
  if (id == kAddCategory && clicked) return add();
  if (id == kDeleteCategory && clicked) return deleteSelected();
  // The lists are rebuilt from the box before the base class gets to handle OK. There is no return
  // here, because the base class must still see the command.
  if (id == platform::kOk) accept();
  Dialog::command(id, code);
}

void CategoriesDialog::add() {
  const std::string name = text(kNewCategoryEdit).substr(0, kCategoryTextLimit);
  // An empty name is ignored. A name already listed may show twice in the box, but the
  // CategoryList takes no duplicates, so accept() stores it once.
  if (!name.empty()) addString(kCategoryListBox, name);
  setText(kNewCategoryEdit, "");
}

void CategoriesDialog::deleteSelected() {
  const int selected = selectedIndex(kCategoryListBox);
  const std::string name = selected < 0
                               ? std::string()
                               : lineText(kCategoryListBox, selected).substr(0, kSelectedTextLimit);
  // The check comes before the question: a name in use is refused outright, while the question
  // covers other accounts, whose entries are not in book_.
  if (UsedByAnEntry(book_, name)) {
    platform::Beep();
    platform::MessageBox(this, kCategoryInUse, "WARNING", platform::Icon::Information,
                         platform::Buttons::Ok);
    return;
  }
  if (platform::MessageBox(this, kDeleteCategoryQuestion, "WARNING", platform::Icon::Question,
                           platform::Buttons::YesNo) != platform::Answer::Yes) {
    return;
  }
  // Only the box and the filter change here; the CategoryList keeps the name until accept()
  // rebuilds it.
  deleteString(kCategoryListBox, selected);
  // The filter lets the name go at once, even if the dialog is cancelled afterwards.
  if (const int member = FilterCategories().indexOf(name); member >= 0) {
    FilterCategories().destroyAt(member);
  }
}

void CategoriesDialog::accept() {
  // The box holds the complete list, so clearing first is what makes deleted names disappear. The
  // filter set is not cleared, as deleteSelected() has already taken those names out of it.
  Categories().clear();
  for (int line = 0; line < count(kCategoryListBox); ++line) {
    const std::string name = lineText(kCategoryListBox, line);
    Categories().insert(name);
    FilterCategories().insert(name);
  }
}

}  // namespace

platform::DialogTemplate CategoriesDialogTemplate() {
  using platform::style::Sort;
  return {"CATEGORIES_DLG",
          "CATEGORIES",
          176,
          150,
          "MS Sans Serif",
          8,
          {
              {-1, ControlKind::Static, "New Category:", 8, 6, 100, 9, 0},
              {kNewCategoryEdit, ControlKind::Edit, "", 8, 16, 104, 12, 0},
              {-1, ControlKind::GroupBox, "Category List:", 8, 34, 104, 108, 0},
              {kCategoryListBox, ControlKind::ListBox, "", 14, 46, 92, 90, Sort},
              {kAddCategory, ControlKind::PushButton, "&Add", 120, 14, 48, 16, 0},
              {kDeleteCategory, ControlKind::PushButton, "&Delete", 120, 46, 48, 16, 0},
              {platform::kOk, ControlKind::DefaultButton, "&OK", 120, 100, 48, 16, 0},
              {platform::kCancel, ControlKind::PushButton, "&CANCEL", 120, 122, 48, 16, 0},
          }};
}

int RunCategoriesDialog(platform::Window* owner, const core::RecordCollection& book) {
  CategoriesDialog dialog(book);
  return dialog.runModal(owner);
}

void EditCategories(platform::Dialog& spread, const core::RecordCollection& book) {
  RunCategoriesDialog(&spread, book);
  // Runs after Cancel too, since the result of the dialog is not looked at.
  RefillCategoryFields(spread);
}

}  // namespace aids
