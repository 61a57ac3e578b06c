#pragma once
// One entry of a book: its field texts and a sequence number that orders entries created or
// loaded in this run (never written). A record read from its book's file keeps its field texts as
// a slice of the file's bytes, as they were stored, until one of them is changed to a text of
// another length or asked for as a string: texts are read (and same-length texts written) where
// they lie, and the record is written back without being taken apart.
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "core/field_list.h"

namespace core {

constexpr std::uint16_t kBookRecordType = 9991;

// The edit limits (characters) of the text fields that both books have: the one-line header or
// trip name, and the long multi-line texts.
constexpr int kHeaderLimit = 79;
constexpr int kLongTextLimit = 4095;

class RecordArena;

// A record travels on the object stream as a registered object (PutRecord), but it is no
// Streamable: a book holds thousands of them, and a table of virtual functions would cost each
// one another 8 bytes.
class BookRecord {
 public:
  // An empty record with room for `fieldCountHint` fields; takes the next sequence number.
  explicit BookRecord(int fieldCountHint = 0);
  ~BookRecord();
  // The moved record's fields, taken apart: the new one keeps nothing of an arena.
  BookRecord(BookRecord&& other) noexcept;
  BookRecord& operator=(BookRecord&&) = delete;

  // A record may live in the arena of the book it was read with (RecordArena); deleting it there
  // gives its place back to the arena instead of freeing it.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory);
  void operator delete(BookRecord* record, std::destroying_delete_t);

  std::int32_t sequence() const { return inArena_ ? arenaSequence() : sequence_; }
  int fieldCount() const { return packed() ? count_ : fields_->count(); }
  const FieldList& fields() const;
  // The text of field i; empty when the field is absent or beyond the last one.
  const std::string& field(int i) const;
  // The same text as it lies, without taking the record apart; valid until the record changes.
  std::string_view text(int i) const;
  bool isEmpty(int i) const { return text(i).empty(); }
  // The texts of fields `first` and `later` (first < later) in one walk over the record.
  std::pair<std::string_view, std::string_view> texts(int first, int later) const;

  void appendField(std::string text);
  // A text of the same length as the one it replaces in the slice takes its place there, so that
  // the record is not taken apart for it (as when running totals are written over a whole book).
  void replaceField(int i, std::string_view text);
  void clearFields();

  std::uint16_t typeNumber() const { return kBookRecordType; }
  void store(ObjectStream& stream) const;
  void load(ObjectStream& stream);
  // As load, keeping the texts as a slice of the stream's block, which the record's arena keeps.
  void loadSlice(ObjectStream& stream);

 private:
  friend class RecordArena;
  // An empty record at `place` in an arena's memory, with no field list of its own yet; the
  // arena gives it its sequence number.
  struct ArenaPlace {
    int place;
  };
  explicit BookRecord(ArenaPlace at);
  std::int32_t arenaSequence() const;
  // Takes the slice apart into the field list.
  void unpack() const;
  bool packed() const { return count_ != kTakenApart; }
  // The bytes of the slice, as the stream held them.
  std::size_t sliceSize() const;
  // The length before each text of the slice, low byte first.
  static std::size_t LengthAt(const char* at) {
    return static_cast<unsigned char>(at[0]) | (static_cast<unsigned char>(at[1]) << 8);
  }

  // The Count of a record whose fields are taken apart: no slice stands for it.
  static constexpr std::uint16_t kTakenApart = 0xFFFF;

  // A book holds thousands of records, so each one is kept small: the slice (Count Str16s as the
  // stream held them, with the list's counters beside it) and the field list, once taken apart
  // or for a record built in memory, share one place, and Count says which of them it holds.
  union {
    mutable FieldList* fields_;  // owned
    mutable const char* packed_;
  };
  // In an arena, the record's place there (RecordArena::Of).
  std::int32_t sequence_;
  // Where the last text read from the slice starts: texts are mostly read in field order.
  mutable std::uint32_t cursorOffset_ = 0;
  mutable std::uint16_t count_ = kTakenApart;
  std::uint16_t limit_ = 0;
  std::uint16_t delta_ = 0;
  mutable std::uint16_t cursorIndex_ : 15 = 0;  // below Count, which is at most 16380
  std::uint16_t inArena_ : 1 = 0;
};

// Texts are read for every entry of a book in a pass over it (the totals, a search), so the
// reading is inlined where they are read.
inline std::string_view BookRecord::text(int i) const {
  if (!packed()) return field(i);
  if (i < 0 || i >= count_) return {};
  if (i < cursorIndex_) cursorIndex_ = 0, cursorOffset_ = 0;
  const char* at = packed_ + cursorOffset_;
  for (int k = cursorIndex_; k < i; ++k) at += 2 + LengthAt(at);
  cursorIndex_ = static_cast<std::uint16_t>(i);
  cursorOffset_ = static_cast<std::uint32_t>(at - packed_);
  return {at + 2, LengthAt(at)};
}

inline std::pair<std::string_view, std::string_view> BookRecord::texts(int first, int later) const {
  if (!packed() || first < 0 || first > later || later >= count_) return {text(first), text(later)};
  const char* at = packed_;
  for (int k = 0; k < first; ++k) at += 2 + LengthAt(at);
  const std::string_view a(at + 2, LengthAt(at));
  for (int k = first; k < later; ++k) at += 2 + LengthAt(at);
  return {a, std::string_view(at + 2, LengthAt(at))};
}

// Puts the record on the stream as ObjectStream::put puts an object: its type number, then its
// fields; an absent record as the type number 0.
void PutRecord(ObjectStream& stream, const BookRecord* record);

// The run's sequence counter: the next record created or loaded takes its value plus one.
std::int32_t NextSequenceNumber();

}  // namespace core
