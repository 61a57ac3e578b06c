#pragma once
// Records taken out of view by the display filter live in a second collection, the hidden list,
// until they are returned to the book.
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
