#pragma once
// The expense book's book window template.
#include <vector>

#include "book/toc_page.h"
#include "platform/ui/dialog_template.h"

namespace fendal {

platform::DialogTemplate BookDialogTemplate();

// The expense book's row: date, category, cost, total.
std::vector<core::TocColumn> ExpenseTocLayout();

}  // namespace fendal
