#pragma once
// The trip book's book window template "BOOK_DLG" and the columns of its summary buttons.
#include <vector>

#include "book/toc_page.h"
#include "platform/ui/dialog_template.h"

namespace pathwik {

platform::DialogTemplate TripBookDialogTemplate();
// Date, trip name and total.
std::vector<core::TocColumn> TripTocLayout();

}  // namespace pathwik
