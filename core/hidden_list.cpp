#include "core/hidden_list.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace core {
namespace {

bool IsSorted(const RecordCollection& c) {
  for (int i = 1; i < c.count(); ++i)
    if (c.compare(c.at(i - 1), c.at(i)) > 0) return false;
  return true;
}

}  // namespace

void HiddenList::hide(RecordCollection& book, const std::function<bool(const BookRecord&)>& keep) {
  returnAll(book);
  std::vector<RecordPtr> shown;
  std::vector<RecordPtr> hidden;
  shown.reserve(static_cast<std::size_t>(book.count()));
  for (RecordPtr& record : book.takeAll())
    (keep(*record) ? shown : hidden).push_back(std::move(record));
  book.replaceAll(std::move(shown));
  hidden_.replaceAll(std::move(hidden));
}

void HiddenList::returnAll(RecordCollection& book) {
  if (hidden_.empty()) return;
  if (!IsSorted(book) || !IsSorted(hidden_)) {
    // A book in the file's own unsorted order: each record goes where a binary search puts it.
    for (RecordPtr& record : hidden_.takeAll()) book.insert(std::move(record));
    return;
  }
  // Both lists are in order: a merge places every record where its own insert would.
  std::vector<RecordPtr> shown = book.takeAll();
  std::vector<RecordPtr> hidden = hidden_.takeAll();
  std::vector<RecordPtr> merged;
  merged.reserve(shown.size() + hidden.size());
  std::merge(std::make_move_iterator(shown.begin()), std::make_move_iterator(shown.end()),
             std::make_move_iterator(hidden.begin()), std::make_move_iterator(hidden.end()),
             std::back_inserter(merged),
             [&](const RecordPtr& a, const RecordPtr& b) { return book.compare(a, b) < 0; });
  book.replaceAll(std::move(merged));
}

}  // namespace core
