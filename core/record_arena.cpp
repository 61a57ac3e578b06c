#include "core/record_arena.h"

#include <new>

#include "core/book_record.h"

namespace core {
namespace {

// The places start after the arena, on a record's alignment.
constexpr std::size_t kPlacesAt =
    (sizeof(RecordArena) + alignof(BookRecord) - 1) / alignof(BookRecord) * alignof(BookRecord);

}  // namespace

RecordArena* RecordArena::Create(std::shared_ptr<const char> bytes, int capacity) {
  void* piece = ::operator new(kPlacesAt + sizeof(BookRecord) * static_cast<std::size_t>(capacity));
  return ::new (piece) RecordArena(std::move(bytes), capacity);
}

RecordArena::RecordArena(std::shared_ptr<const char> bytes, int capacity)
    : bytes_(std::move(bytes)), capacity_(capacity) {}

RecordArena* RecordArena::Of(const BookRecord* record, int place) {
  const char* places = reinterpret_cast<const char*>(record - place);
  return reinterpret_cast<RecordArena*>(const_cast<char*>(places - kPlacesAt));
}

BookRecord* RecordArena::places() {
  return reinterpret_cast<BookRecord*>(reinterpret_cast<char*>(this) + kPlacesAt);
}

BookRecord* RecordArena::newRecord() {
  if (used_ == capacity_) return nullptr;
  // The records of an arena are made one after another while it is read, so their sequence
  // numbers follow one another as their places do.
  const std::int32_t sequence = NextSequenceNumber();
  if (used_ == 0) firstSequence_ = sequence;
  BookRecord* record = ::new (places() + used_) BookRecord(BookRecord::ArenaPlace{used_});
  ++used_;
  ++references_;
  return record;
}

void RecordArena::release() {
  if (--references_ > 0) return;
  this->~RecordArena();
  ::operator delete(static_cast<void*>(this));
}

}  // namespace core
