#include "core/book_record.h"

namespace core {
namespace {
std::int32_t sequenceCounter = 0;
const std::string kAbsent;
}  // namespace

std::int32_t NextSequenceNumber() { return ++sequenceCounter; }

BookRecord::BookRecord(int fieldCountHint) : fields_(fieldCountHint), sequence_(NextSequenceNumber()) {}

const std::string& BookRecord::field(int i) const {
  return i >= 0 && i < fields_.count() ? fields_.at(i) : kAbsent;
}

void BookRecord::appendField(std::string text) { fields_.append(std::move(text)); }

// The old text is released and the new one takes its place; the counters stay as they are.
void BookRecord::replaceField(int i, std::string text) { fields_.at(i) = std::move(text); }

}  // namespace core
