#pragma once
// The book's records, kept in the order of the sort key with ties broken by sequence number.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/book_record.h"
#include "core/object_stream.h"
#include "core/sorted_collection.h"

namespace core {

class RecordArena;

constexpr std::uint16_t kRecordCollectionType = 9992;

// First and last field index of the key, held for the open book and stored in its data file.
struct SortKey {
  std::uint8_t first = 0;
  std::uint8_t last = 0;
};
SortKey& BookSortKey();

// Compares two field texts: an empty field is below any other, and only a-z are folded to A-Z.
int CompareFieldTexts(std::string_view a, std::string_view b);
// Appends `text` folded as CompareFieldTexts folds it: two folded texts compared byte by byte (as
// unsigned, the shorter first on a tie) are in CompareFieldTexts order, so a sort can fold once.
void AppendFoldedFieldText(std::string& out, std::string_view text);
// The book order of two records under a key: -1 or +1 (sequence numbers decide ties).
int CompareRecords(const BookRecord& a, const BookRecord& b, SortKey key);

using RecordPtr = std::unique_ptr<BookRecord>;

class RecordCollection : public SortedCollection<RecordPtr>, public Streamable {
 public:
  RecordCollection(int limit = 1, int delta = 1)
      : SortedCollection<RecordPtr>(limit, delta, true) {}

  int compare(const RecordPtr& a, const RecordPtr& b) const override {
    return CompareRecords(*a, *b, BookSortKey());
  }

  BookRecord& record(int index) { return *at(index); }
  const BookRecord& record(int index) const { return *at(index); }
  // Adds a record in sort order, padded with absent fields up to `fieldCount`. A record without
  // field 0, or one that a full collection has no room for, is released instead and -1 returned.
  int addRecord(RecordPtr record, int fieldCount);

  std::uint16_t typeNumber() const override { return kRecordCollectionType; }
  void store(ObjectStream& stream) const override;
  // Keeps the file's order. Absent items are dropped; reading stops at the first failure and
  // what was read before it stays.
  void load(ObjectStream& stream) override;
  // The start of a load: the counters and the first `wanted` records (as load() would keep
  // them) of a collection whose bytes may go on past the stream's end. Returns the count that
  // the collection says it holds.
  int loadOpening(ObjectStream& stream, int wanted);

 private:
  RecordPtr loadRecord(ObjectStream& stream, RecordArena* arena);
};

}  // namespace core
