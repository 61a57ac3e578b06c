#pragma once
// The popup menu of a summary button that shows a trip: a read-only quick view of the trip, then
// what can be done with it.
#include "core/book_record.h"
#include "core/date_text.h"
#include "platform/ui/popup_menu.h"

namespace pathwik {

platform::PopupMenu TripRecordPopup(const core::BookRecord& record, core::DateFormat format);

}  // namespace pathwik
