/*
 * Builds the popup menu of one trip, with a submenu of display lines followed by the print, delete
 * and help commands, whose ids the menu's user has to act on.
 */
#include "pathwik/trip_record_popup.h"

#include "book/record_popup_commands.h"
#include "core/trip_record.h"

namespace pathwik {

platform::PopupMenu TripRecordPopup(const core::BookRecord& record, core::DateFormat format) {
  platform::PopupMenu menu;
  platform::PopupMenu& view = menu.addSubmenu("Quick Record View");
  // This is a copy because StorageToDisplay rewrites its argument in place and the record must
  // keep the stored form.
  std::string date = record.field(core::kTripDate);
  core::StorageToDisplay(date, format);
  // The lines only show the trip: choosing one does nothing. Notes never appear.
  view.addItem("Date: " + date, 0);
  view.addItem("Trip: " + record.field(core::kTripName), 0);
  view.addItem("Distance: " + record.field(core::kTripDistance), 0);
  view.addItem("Total: " + record.field(core::kTripTotal), 0);
  menu.addItem("Print Record", aids::kPrintRecord);
  menu.addItem("Delete Record", aids::kDeleteRecord);
  menu.addItem("Help", aids::kPopupHelp);
  return menu;
}

}  // namespace pathwik
