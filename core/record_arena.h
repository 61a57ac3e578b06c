#pragma once
// The records of one book as read from its file: one piece of memory holds the arena and, after
// it, all its records, which keep slices of the file's bytes that the arena keeps alive. A record
// deleted from the arena only gives its place back; the whole piece (and the file's bytes) is
// released in one go when the last record and the loader are done with it, so a book of thousands
// of records is not freed record by record. A record in an arena knows its place there, which
// leads to the arena, and takes its sequence number from the arena's first one and its place.
#include <cstdint>
#include <memory>

namespace core {

class BookRecord;

class RecordArena {
 public:
  // Room for `capacity` records beside `bytes`. The caller holds one reference until release().
  static RecordArena* Create(std::shared_ptr<const char> bytes, int capacity);
  RecordArena(const RecordArena&) = delete;
  RecordArena& operator=(const RecordArena&) = delete;

  // The arena of the record at `place` in it.
  static RecordArena* Of(const BookRecord* record, int place);
  std::int32_t sequenceAt(int place) const { return firstSequence_ + place; }

  // A new empty record in the next free place (it takes the next sequence number), or null when
  // every place is taken.
  BookRecord* newRecord();
  // One reference fewer: a record's, or the loader's; the last one frees the arena.
  void release();

 private:
  RecordArena(std::shared_ptr<const char> bytes, int capacity);
  ~RecordArena() = default;
  BookRecord* places();

  std::shared_ptr<const char> bytes_;
  int capacity_;
  int used_ = 0;
  int references_ = 1;
  std::int32_t firstSequence_ = 0;
};

}  // namespace core
