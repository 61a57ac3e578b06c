/*
 * Fills and enlarges the table that find() reads. Slots point to lines owned elsewhere, so a line
 * must outlive the index and keep its key. Nothing is removed, so an empty slot ends a search.
 */
#include "reports/summary/summary_key_index.h"

#include "reports/summary/summary_table.h"

namespace reports {

namespace {
constexpr int kFirstSizePower = 6;
// A quarter full, a look-up seldom goes past its first slot.
constexpr std::size_t kSlotsPerKey = 4;
constexpr int kWordBits = 64;
}  // namespace

SummaryKeyIndex::SummaryKeyIndex()
    : slots_(std::size_t{1} << kFirstSizePower), shift_(kWordBits - kFirstSizePower) {}

bool SummaryKeyIndex::HasKey(const SummaryLine& line, std::string_view key) {
  return line.key == key;
}

void SummaryKeyIndex::insert(SummaryLine* line) {
  // With 64 slots the 16th key still fits (4 * 16 = 64); the 17th would need 68, so the table
  // doubles first.
  if (kSlotsPerKey * (filled_ + 1) > slots_.size()) grow();
  place({ProbeOf(line->key), line});
  ++filled_;
}

void SummaryKeyIndex::place(const Slot& slot) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = firstSlot(slot.probe);
  while (slots_[at].line != nullptr) at = (at + 1) & mask;
  slots_[at] = slot;
}

void SummaryKeyIndex::grow() {
  std::vector<Slot> old(2 * slots_.size());
  old.swap(slots_);
  // Twice the slots take one more hash bit; this must precede place(), which picks slots by
  // shift_.
  --shift_;
  for (const Slot& slot : old) {
    if (slot.line != nullptr) place(slot);
  }
}

}  // namespace reports
