#include "core/record_collection.h"

#include <algorithm>

#include "core/collection_stream.h"
#include "core/program_state.h"
#include "core/record_arena.h"
#include "core/type_registry.h"

namespace core {
namespace {

unsigned char FoldCase(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? c - ('a' - 'A') : c;
}

// The smallest item on the stream: an absent record, its type number 0 alone.
constexpr int kMinRecordBytes = 2;

}  // namespace

SortKey& BookSortKey() {
  return TheProgramState().sortKey;
}

int CompareFieldTexts(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char ca = FoldCase(static_cast<unsigned char>(a[i]));
    unsigned char cb = FoldCase(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

void AppendFoldedFieldText(std::string& out, std::string_view text) {
  for (char c : text) out += static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
}

int CompareRecords(const BookRecord& a, const BookRecord& b, SortKey key) {
  int result = -1;
  for (int i = key.first;; ++i) {
    if (i >= a.fieldCount()) {
      result = i >= b.fieldCount() ? 0 : 1;
      break;
    }
    if (i >= b.fieldCount()) break;
    result = CompareFieldTexts(a.text(i), b.text(i));
    if (result != 0 || i + 1 > key.last) break;
  }
  if (result != 0) return result < 0 ? -1 : 1;
  if (a.sequence() == b.sequence()) return 0;
  return a.sequence() < b.sequence() ? -1 : 1;
}

int RecordCollection::addRecord(RecordPtr record, int fieldCount) {
  if (!record || record->isEmpty(0)) return -1;
  while (record->fieldCount() < fieldCount) record->appendField({});
  return insert(std::move(record));
}

void RecordCollection::store(ObjectStream& stream) const {
  StoreCollection(stream, *this,
                  [](ObjectStream& s, const RecordPtr& r) { PutRecord(s, r.get()); });
  stream.writeBool(duplicates());
}

void RecordCollection::load(ObjectStream& stream) {
  CollectionCounters counters = ReadCollectionCounters(stream, kMinRecordBytes);
  setLoadedCounters(counters.count, counters.limit, counters.delta);
  // Records read from a file's block live together in one arena and keep slices of the block.
  RecordArena* arena = stream.block() && counters.count > 0
                           ? RecordArena::Create(stream.block(), counters.count)
                           : nullptr;
  for (int i = 0; i < counters.count && stream.status() == stOk; ++i) {
    RecordPtr record = loadRecord(stream, arena);
    if (record && stream.status() == stOk) appendLoaded(std::move(record));
  }
  if (arena) arena->release();
  bool duplicates = stream.readBool();
  if (stream.status() == stOk) setDuplicates(duplicates);
}

int RecordCollection::loadOpening(ObjectStream& stream, int wanted) {
  const int total = stream.readWord();
  (void)stream.readWord();  // the limit and the delta are the whole load's to set
  (void)stream.readWord();
  for (int i = 0; i < total && count() < wanted && stream.status() == stOk; ++i) {
    RecordPtr record = loadRecord(stream, nullptr);
    if (record && stream.status() == stOk) appendLoaded(std::move(record));
  }
  return total;
}

// One item: a record (put with its type number), or null for an absent item or a failure.
RecordPtr RecordCollection::loadRecord(ObjectStream& stream, RecordArena* arena) {
  const std::int64_t start = stream.position();
  const std::uint16_t typeNumber = stream.readWord();
  if (typeNumber == 0 || stream.status() != stOk) return nullptr;
  if (typeNumber == kBookRecordType && IsRegistered(kBookRecordType)) {
    RecordPtr record(arena ? arena->newRecord() : new BookRecord());
    if (arena) {
      record->loadSlice(stream);
    } else {
      record->load(stream);
    }
    return record;
  }
  // Any other item goes the general way, and an object of another kind is refused.
  stream.seek(start);
  std::unique_ptr<Streamable> object = stream.get();
  if (object) stream.fail(stGetError, object->typeNumber());
  return nullptr;
}

}  // namespace core
