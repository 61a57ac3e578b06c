#pragma once
// The entries of one book report in print order: by the group field text, then the order field
// text, then the sequence number. The list refers to the book's entries; it owns none.
#include <vector>

#include "core/record_collection.h"

namespace reports {

// The entries in print order: the book itself when its own order is the print order (a report by
// date), else the entries sorted.
class PrintList {
 public:
  explicit PrintList(const core::RecordCollection& inOrder) : inOrder_(&inOrder) {}
  explicit PrintList(std::vector<const core::BookRecord*> sorted) : sorted_(std::move(sorted)) {}

  std::size_t size() const {
    return inOrder_ ? static_cast<std::size_t>(inOrder_->count()) : sorted_.size();
  }
  const core::BookRecord* operator[](std::size_t i) const {
    return inOrder_ ? inOrder_->at(static_cast<int>(i)).get() : sorted_[i];
  }

  class Iterator {
   public:
    Iterator(const PrintList& list, std::size_t i) : list_(&list), i_(i) {}
    const core::BookRecord* operator*() const { return (*list_)[i_]; }
    Iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return i_ == other.i_; }

   private:
    const PrintList* list_;
    std::size_t i_;
  };
  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, size()}; }

 private:
  const core::RecordCollection* inOrder_ = nullptr;
  std::vector<const core::BookRecord*> sorted_;
};

// Field texts are compared with a–z as A–Z and an empty field first; an entry that lacks the field
// sorts after one that has it. `groupField` -1 takes no part.
PrintList MakePrintList(const core::RecordCollection& records, int groupField, int orderField);

}  // namespace reports
