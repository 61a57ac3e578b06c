#include "core/book_record.h"

#include <algorithm>

#include "core/collection_stream.h"
#include "core/object_stream.h"
#include "core/program_state.h"

namespace core {
namespace {
const std::string kAbsent;
}  // namespace

std::int32_t NextSequenceNumber() {
  return ++TheProgramState().lastSequenceNumber;
}

BookRecord::BookRecord(int fieldCountHint) : fields_(fieldCountHint), sequence_(NextSequenceNumber()) {}

const FieldList& BookRecord::fields() const {
  unpack();
  return fields_;
}

const std::string& BookRecord::field(int i) const {
  unpack();
  return i >= 0 && i < fields_.count() ? fields_.at(i) : kAbsent;
}

void BookRecord::appendField(std::string text) {
  unpack();
  fields_.append(std::move(text));
}

// The old text is released and the new one takes its place; the counters stay as they are.
void BookRecord::replaceField(int i, std::string text) {
  unpack();
  fields_.at(i) = std::move(text);
}

void BookRecord::clearFields() {
  unpack();
  fields_.clear();
}

void BookRecord::store(ObjectStream& stream) const {
  if (!packed_) {
    fields_.store(stream);
    return;
  }
  WriteCollectionCounters(stream, packed_->count, packed_->limit, packed_->delta);
  stream.write(packed_->texts.data(), packed_->texts.size());
}

void BookRecord::load(ObjectStream& stream) {
  CollectionCounters counters = ReadCollectionCounters(stream, kMinTextBytes);
  auto packed = std::make_unique<Packed>();
  packed->count = counters.count;
  packed->limit = std::min(std::max(counters.limit, counters.count), kMaxCollectionSize);
  packed->delta = counters.delta;
  stream.readPackedStr16s(counters.count, packed->texts);
  fields_.clear();
  packed_ = std::move(packed);
}

void BookRecord::unpack() const {
  if (!packed_) return;
  std::unique_ptr<Packed> packed = std::move(packed_);
  fields_.setLoadedCounters(packed->count, packed->limit, packed->delta);
  const std::string& texts = packed->texts;
  std::size_t at = 0;
  for (int i = 0; i < packed->count && at + 2 <= texts.size(); ++i) {
    std::size_t length = static_cast<unsigned char>(texts[at]) | (static_cast<unsigned char>(texts[at + 1]) << 8);
    fields_.appendLoaded(texts.substr(at + 2, length));
    at += 2 + length;
  }
}

}  // namespace core
