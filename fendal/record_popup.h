#pragma once
// The popup menu of a summary button that shows an entry: a read-only quick view of the entry,
// then what can be done with it.
#include "book/record_popup_commands.h"
#include "core/book_record.h"
#include "core/date_text.h"
#include "platform/ui/popup_menu.h"

namespace fendal {

using aids::kDeleteRecord;
using aids::kPopupHelp;
using aids::kPrintRecord;

platform::PopupMenu RecordPopup(const core::BookRecord& record, core::DateFormat format);

}  // namespace fendal
