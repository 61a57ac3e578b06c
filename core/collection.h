#pragma once
// An ordered list with the counters that reach the disk: Count, Limit (capacity) and Delta
// (growth step). Inserting into a full list raises Limit by Delta; deleting never lowers it; Limit
// stays between Count and kMaxCollectionSize.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/programming_error.h"

namespace core {

constexpr int kMaxCollectionSize = 16380;

template <typename T>
class Collection {
 public:
  Collection(int limit, int delta)
      : limit_(std::clamp(limit, 0, kMaxCollectionSize)), delta_(delta) {}
  virtual ~Collection() = default;
  Collection(Collection&&) = default;
  Collection& operator=(Collection&&) = default;

  int count() const { return static_cast<int>(items_.size()); }
  int limit() const { return limit_; }
  int delta() const { return delta_; }
  bool empty() const { return items_.empty(); }
  // No item can be inserted any more; every insert checks this first.
  bool full() const { return count() >= kMaxCollectionSize; }

  T& at(int index) {
    checkIndex(index);
    return items_[static_cast<std::size_t>(index)];
  }
  const T& at(int index) const {
    checkIndex(index);
    return items_[static_cast<std::size_t>(index)];
  }

  void insertAt(int index, T item) {
    if (index < 0 || index > count()) ProgrammingError("collection index out of range");
    if (full()) ProgrammingError("collection overflow");
    // A loaded list may carry Delta 0; it still grows, one item at a time.
    if (count() == limit_) limit_ = std::min(limit_ + std::max(delta_, 1), kMaxCollectionSize);
    items_.insert(items_.begin() + index, std::move(item));
  }
  void append(T item) { insertAt(count(), std::move(item)); }

  // Takes the item out and hands it to the caller.
  T removeAt(int index) {
    checkIndex(index);
    T item = std::move(items_[static_cast<std::size_t>(index)]);
    items_.erase(items_.begin() + index);
    return item;
  }
  void destroyAt(int index) { (void)removeAt(index); }
  void clear() { items_.clear(); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // The counters as a stream gives them: Limit raised to Count, both capped.
  void setLoadedCounters(int count, int limit, int delta) {
    items_.clear();
    items_.reserve(static_cast<std::size_t>(count));
    limit_ = std::min(std::max(limit, count), kMaxCollectionSize);
    delta_ = delta;
  }
  // Places a loaded item at the end without the growth rule.
  void appendLoaded(T item) { items_.push_back(std::move(item)); }

  // Hands over all items at once, leaving the counters as they are.
  std::vector<T> takeAll() { return std::exchange(items_, {}); }
  // Puts back a whole list (as after taking some out or merging some in); Limit grows by Delta
  // steps as item-by-item inserts would have raised it.
  void replaceAll(std::vector<T> items) {
    if (items.size() > static_cast<std::size_t>(kMaxCollectionSize))
      ProgrammingError("collection overflow");
    items_ = std::move(items);
    int step = std::max(delta_, 1);
    while (limit_ < count()) limit_ = std::min(limit_ + step, kMaxCollectionSize);
  }

 private:
  void checkIndex(int index) const {
    if (index < 0 || index >= count()) ProgrammingError("collection index out of range");
  }

  std::vector<T> items_;
  int limit_;
  int delta_;
};

}  // namespace core
