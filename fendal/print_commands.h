#pragma once
// The expense book's print commands: "&Print" of the table of contents (also behind "Print
// Record" of the popup) and the print buttons under the pages of the detail spread.
#include "core/detail_spread.h"
#include "core/record_collection.h"

namespace platform {
class Window;
}

namespace fendal {

// The entries in view, or only `only` (the single-entry selection) when it is given.
void PrintExpenseBook(platform::Window* owner, const core::RecordCollection& records,
                      const core::BookRecord* only);

// What page `page` of the spread shows now, typed text included.
void PrintExpensePage(core::DetailSpread& spread, int page);

}  // namespace fendal
