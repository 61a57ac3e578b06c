#pragma once
// A collection kept in the order of its compare operation, with a Duplicates flag that decides
// whether an item equal to one already held is inserted (before all equal ones) or refused.
#include "core/collection.h"

namespace core {

template <typename T>
class SortedCollection : public Collection<T> {
 public:
  SortedCollection(int limit, int delta, bool duplicates)
      : Collection<T>(limit, delta), duplicates_(duplicates) {}

  bool duplicates() const { return duplicates_; }
  void setDuplicates(bool duplicates) { duplicates_ = duplicates; }

  virtual int compare(const T& a, const T& b) const = 0;

  // Binary search: whether an equal item exists, and the index at which `key` belongs.
  bool search(const T& key, int& index) const {
    int lo = 0;
    int hi = this->count() - 1;
    bool found = false;
    while (lo <= hi) {
      int mid = static_cast<int>((static_cast<unsigned>(lo) + static_cast<unsigned>(hi)) / 2);
      int c = compare(this->at(mid), key);
      if (c < 0) {
        lo = mid + 1;
      } else {
        hi = mid - 1;
        if (c == 0) {
          found = true;
          if (!duplicates_) lo = mid;
        }
      }
    }
    index = lo;
    return found;
  }

  // Inserts in order; returns the index, or -1 when the collection is full or an equal item
  // exists and duplicates are refused (the item is then released).
  int insert(T item) {
    int index = 0;
    if (this->full() || (search(item, index) && !duplicates_)) return -1;
    this->insertAt(index, std::move(item));
    return index;
  }

 private:
  bool duplicates_;
};

}  // namespace core
