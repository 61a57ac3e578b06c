/*
 * Maps a key to its line by linear probing. insert and find reduce a key to a Probe in the same
 * way; firstSlot mixes that into a starting slot, and the search walks on, wrapping at the end,
 * until it meets the key or a free slot.
 */
#include "reports/summary_key_index.h"

#include <cstring>
#include <functional>

#include "reports/summary_table.h"

namespace reports {

namespace {
// Has to be a power of two, as size - 1 serves as the mask; grow doubles it and so keeps that
// true.
constexpr std::size_t kFirstSize = 64;
constexpr std::size_t kShortKey = 16;
}  // namespace

SummaryKeyIndex::SummaryKeyIndex() : slots_(kFirstSize) {}

// Keys are short (a category cut to 14 characters, a month), so they are read as words.
SummaryKeyIndex::Probe SummaryKeyIndex::ProbeOf(std::string_view key) {
  Probe p;
  const std::size_t n = p.size = key.size();
  if (n > kShortKey) {
    p.first = std::hash<std::string_view>{}(key);
  } else if (n >= 8) {
    // A key of 10 characters gives bytes 0 to 7 and 2 to 9, so no byte is left out.
    std::memcpy(&p.first, key.data(), 8);
    std::memcpy(&p.last, key.data() + n - 8, 8);
  } else if (n >= 4) {
    std::uint32_t a, b;
    std::memcpy(&a, key.data(), 4);
    std::memcpy(&b, key.data() + n - 4, 4);
    p.first = a;
    p.last = b;
  } else if (n > 0) {
    // One character fills all three bytes, two give the 1st, 2nd and 2nd; the size keeps "a" and
    // "aa" apart.
    p.first = static_cast<unsigned char>(key[0]) | static_cast<unsigned char>(key[n / 2]) << 8 |
              static_cast<std::uint64_t>(static_cast<unsigned char>(key[n - 1])) << 16;
  }
  return p;
}

// Every bit of both words reaches the low bits that choose the slot.
std::size_t SummaryKeyIndex::firstSlot(const Probe& p) const {
  std::uint64_t h = (p.first ^ p.size) * 0x9E3779B97F4A7C15ull ^ p.last;
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  return (h ^ (h >> 33)) & (slots_.size() - 1);
}

SummaryLine* SummaryKeyIndex::find(std::string_view key) const {
  const Probe p = ProbeOf(key);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = firstSlot(p);; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.line == nullptr) return nullptr;
    if (slot.probe.size == p.size && slot.probe.first == p.first && slot.probe.last == p.last &&
        (p.size <= kShortKey || slot.line->key == key)) {
      return slot.line;
    }
  }
}

void SummaryKeyIndex::insert(SummaryLine* line) {
  // The 33rd key in 64 slots gives 66 > 64, so the table doubles before the key is placed.
  if (2 * (filled_ + 1) > slots_.size()) grow();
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
  for (const Slot& slot : old) {
    if (slot.line != nullptr) place(slot);
  }
}

}  // namespace reports
