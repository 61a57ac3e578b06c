#include "core/book_record.h"

#include <algorithm>
#include <utility>

#include "core/collection_stream.h"
#include "core/object_stream.h"
#include "core/program_state.h"
#include "core/record_arena.h"
#include "core/type_registry.h"

namespace core {

// A book holds up to 16380 records beside its file's bytes: what each one costs on top of its
// texts is kept small.
static_assert(sizeof(BookRecord) <= 24);

namespace {

const std::string kAbsent;
// The slice of a record with no fields.
constexpr char kNoTexts[] = "";

}  // namespace

std::int32_t NextSequenceNumber() {
  return ++TheProgramState().lastSequenceNumber;
}

BookRecord::BookRecord(int fieldCountHint)
    : fields_(new FieldList(fieldCountHint)), sequence_(NextSequenceNumber()) {}

BookRecord::BookRecord(ArenaPlace at)
    : packed_(kNoTexts), sequence_(at.place), count_(0), inArena_(1) {}

std::int32_t BookRecord::arenaSequence() const {
  return RecordArena::Of(this, sequence_)->sequenceAt(sequence_);
}

BookRecord::BookRecord(BookRecord&& other) noexcept : sequence_(other.sequence()) {
  other.unpack();
  fields_ = std::exchange(other.fields_, new FieldList());
}

BookRecord::~BookRecord() {
  if (!packed()) delete fields_;
}

// Out of line, so that the compiler pairs the allocation with the deletion below rather than with
// the global one.
void* BookRecord::operator new(std::size_t size) {
  return ::operator new(size);
}

void BookRecord::operator delete(void* memory) {
  ::operator delete(memory);
}

void BookRecord::operator delete(BookRecord* record, std::destroying_delete_t) {
  const bool inArena = record->inArena_;
  const int place = record->sequence_;
  record->~BookRecord();
  if (inArena) {
    RecordArena::Of(record, place)->release();
  } else {
    ::operator delete(record);
  }
}

const FieldList& BookRecord::fields() const {
  unpack();
  return *fields_;
}

const std::string& BookRecord::field(int i) const {
  unpack();
  return i >= 0 && i < fields_->count() ? fields_->at(i) : kAbsent;
}

void BookRecord::appendField(std::string text) {
  unpack();
  fields_->append(std::move(text));
}

// The old text is released and the new one takes its place; the counters stay as they are. A text
// that is already there leaves the record as it stands.
void BookRecord::replaceField(int i, std::string_view text) {
  if (packed() && i >= 0 && i < count_) {
    const std::string_view old = this->text(i);
    if (old == text) return;
    if (old.size() == text.size()) {
      // The slice lies in the arena's copy of the file, which belongs to its records alone, and
      // each record's texts to that record.
      text.copy(const_cast<char*>(old.data()), text.size());
      return;
    }
  }
  unpack();
  fields_->at(i).assign(text);
}

void BookRecord::clearFields() {
  unpack();
  fields_->clear();
}

void PutRecord(ObjectStream& stream, const BookRecord* record) {
  if (!record) {
    stream.writeWord(0);
  } else if (!IsRegistered(kBookRecordType)) {
    stream.fail(stPutError);
  } else {
    stream.writeWord(kBookRecordType);
    record->store(stream);
  }
}

void BookRecord::store(ObjectStream& stream) const {
  if (!packed()) {
    fields_->store(stream);
    return;
  }
  WriteCollectionCounters(stream, count_, limit_, delta_);
  stream.write(packed_, sliceSize());
}

std::size_t BookRecord::sliceSize() const {
  std::size_t size = 0;
  for (int i = 0; i < count_; ++i) size += 2 + LengthAt(packed_ + size);
  return size;
}

void BookRecord::load(ObjectStream& stream) {
  loadSlice(stream);
  // Nothing keeps the stream's bytes for a record outside an arena: its texts are taken apart now.
  if (!inArena_) unpack();
}

void BookRecord::loadSlice(ObjectStream& stream) {
  CollectionCounters counters = ReadCollectionCounters(stream, kMinTextBytes);
  std::string_view texts = stream.readPackedStr16s(counters.count);
  if (!packed()) delete fields_;
  limit_ = static_cast<std::uint16_t>(
      std::min(std::max(counters.limit, counters.count), kMaxCollectionSize));
  delta_ = static_cast<std::uint16_t>(counters.delta);
  cursorIndex_ = 0;
  cursorOffset_ = 0;
  if (stream.status() != stOk || !texts.data()) {
    count_ = kTakenApart;
    fields_ = new FieldList();
    return;
  }
  count_ = static_cast<std::uint16_t>(counters.count);
  packed_ = texts.data();
}

void BookRecord::unpack() const {
  if (!packed()) return;
  auto fields = std::make_unique<FieldList>();
  fields->setLoadedCounters(count_, limit_, delta_);
  const char* at = packed_;
  for (int i = 0; i < count_; ++i) {
    const std::size_t length = LengthAt(at);
    fields->appendLoaded(std::string(at + 2, length));
    at += 2 + length;
  }
  fields_ = fields.release();
  count_ = kTakenApart;
}

}  // namespace core
