#pragma once
// The popup menu of a summary button that shows an entry: a read-only quick view of the entry,
// then what can be done with it.
#include "core/book_record.h"
#include "core/date_text.h"
#include "platform/popup_menu.h"

namespace fendal {

constexpr int kPopupHelp = 146;
constexpr int kDeleteRecord = 148;
constexpr int kPrintRecord = 149;

platform::PopupMenu RecordPopup(const core::BookRecord& record, core::DateFormat format);

}  // namespace fendal
