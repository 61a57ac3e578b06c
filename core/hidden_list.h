#pragma once
// Records taken out of view by the display filter live in a second collection, the hidden list,
// until they are returned to the book.
//
// A record is owned by the book or by the hidden list, never both, and moves between them whole.
// Indices of the table of contents, the detail spread and search count only the book's records.
// Hiding starts by returning what is hidden, so a new filter always starts from the whole book.
// The hidden records go back, each in sort order, before anything that needs the whole book: the
// running totals (after which the filter is applied again), every save of the data file (which
// returns them itself from the list attached to it), Load and every new filter.
#include <functional>

#include "core/record_collection.h"

namespace core {

class HiddenList {
 public:
  // Moves every record of `book` for which `keep` is false into the hidden list, keeping order.
  void hide(RecordCollection& book, const std::function<bool(const BookRecord&)>& keep);
  // Returns every hidden record to `book`, each in sort order.
  void returnAll(RecordCollection& book);
  int count() const { return hidden_.count(); }

 private:
  RecordCollection hidden_{1, 1};
};

}  // namespace core
