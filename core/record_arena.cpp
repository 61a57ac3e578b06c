/*
 * Places records in one raw block and counts references, deleting the arena when the count reaches
 * zero.
 */
#include "core/record_arena.h"

#include <new>

#include "core/book_record.h"

namespace core {

RecordArena* RecordArena::Create(std::shared_ptr<const char> bytes, int capacity) {
  return new RecordArena(std::move(bytes), capacity);
}

RecordArena::RecordArena(std::shared_ptr<const char> bytes, int capacity)
    : bytes_(std::move(bytes)),
      places_(static_cast<BookRecord*>(
          ::operator new(sizeof(BookRecord) * static_cast<std::size_t>(capacity)))),
      capacity_(capacity) {}

// Frees raw memory without running record destructors, so the records must already be destroyed.
RecordArena::~RecordArena() {
  ::operator delete(places_);
}

BookRecord* RecordArena::newRecord() {
  if (used_ == capacity_) return nullptr;
  BookRecord* record = ::new (places_ + used_) BookRecord(this);
  // Counted after construction, so a constructor that throws uses up neither place nor reference.
  ++used_;
  ++references_;
  return record;
}

void RecordArena::release() {
  if (--references_ == 0) delete this;
}

}  // namespace core
