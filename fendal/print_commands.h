#pragma once
// The expense book's report of its book: "&Print" of the table of contents (also behind "Print
// Record" of the popup).
#include "core/record_collection.h"

namespace platform {
class Window;
}

namespace fendal {

// The entries in view, or only `only` (the single-entry selection) when it is given.
void PrintExpenseBook(platform::Window* owner, const core::RecordCollection& records,
                      const core::BookRecord* only);

}  // namespace fendal
