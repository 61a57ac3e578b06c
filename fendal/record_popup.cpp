/*
 * Builds the popup for one entry in two parts: a submenu that spells out the entry's fields as
 * text, and below it the commands that can be chosen for the entry.
 */
#include "fendal/record_popup.h"

#include "core/expense_record.h"

namespace fendal {

platform::PopupMenu RecordPopup(const core::BookRecord& record, core::DateFormat format) {
  platform::PopupMenu menu;
  platform::PopupMenu& view = menu.addSubmenu("Quick Record View");
  // A copy, because the conversion to the display format rewrites the string in place and the
  // entry must keep its stored form.
  std::string date = record.field(core::kExpenseDate);
  core::StorageToDisplay(date, format);
  // The lines only show the entry: choosing one does nothing.
  view.addItem("Date: " + date, 0);
  view.addItem("Header: " + record.field(core::kExpenseHeader), 0);
  view.addItem("Category: " + record.field(core::kExpenseCategory), 0);
  view.addItem("Cost: " + record.field(core::kExpenseCost), 0);
  view.addItem("Total: " + record.field(core::kExpenseTotal), 0);
  view.addItem("Odometer: " + record.field(core::kExpenseOdometer), 0);
  menu.addItem("Print Record", kPrintRecord);
  menu.addItem("Delete Record", kDeleteRecord);
  menu.addItem("Help", kPopupHelp);
  return menu;
}

}  // namespace fendal
