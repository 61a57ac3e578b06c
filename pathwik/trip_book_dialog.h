#pragma once
// The trip book's book window template "BOOK_DLG" and the columns of its summary buttons.
#include <vector>

#include "core/toc_page.h"
#include "platform/dialog_template.h"

namespace pathwik {

// The trip book's own commands of the table of contents.
constexpr int kFiltersCommand = 260;
constexpr int kSummaryCommand = 264;
constexpr int kOptionsCommand = 267;
constexpr int kPrintCommand = 117;

platform::DialogTemplate TripBookDialogTemplate();
// Date, trip name and total.
std::vector<core::TocColumn> TripTocLayout();

}  // namespace pathwik
