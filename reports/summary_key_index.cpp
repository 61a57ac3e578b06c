#include "reports/summary_key_index.h"

#include <cstring>
#include <functional>

#include "reports/summary_table.h"

namespace reports {

namespace {
constexpr std::size_t kFirstSize = 64;
constexpr std::size_t kShortKey = 16;
}  // namespace

SummaryKeyIndex::SummaryKeyIndex() : slots_(kFirstSize) {}

// Keys are short (a category cut to 14 characters, a month): such a key is read as its first
// and its last word, which overlap in a key of fewer than 16 characters, and mixed; a longer
// one is hashed by the library.
std::uint64_t SummaryKeyIndex::Hash(std::string_view key) {
  const std::size_t n = key.size();
  if (n > kShortKey) return std::hash<std::string_view>{}(key);
  std::uint64_t first = 0, last = 0;
  if (n >= 8) {
    std::memcpy(&first, key.data(), 8);
    std::memcpy(&last, key.data() + n - 8, 8);
  } else if (n >= 4) {
    std::uint32_t a, b;
    std::memcpy(&a, key.data(), 4);
    std::memcpy(&b, key.data() + n - 4, 4);
    first = a;
    last = b;
  } else if (n > 0) {
    first = static_cast<unsigned char>(key[0]) | static_cast<unsigned char>(key[n / 2]) << 8 |
            static_cast<std::uint64_t>(static_cast<unsigned char>(key[n - 1])) << 16;
  }
  // Every bit of both words reaches the low bits that choose the slot.
  std::uint64_t h = (first ^ n) * 0x9E3779B97F4A7C15ull ^ last;
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  return h ^ (h >> 33);
}

SummaryLine* SummaryKeyIndex::find(std::string_view key) const {
  const std::uint64_t hash = Hash(key);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = firstSlot(hash);; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.line == nullptr) return nullptr;
    if (slot.hash == hash && slot.line->key == key) return slot.line;
  }
}

void SummaryKeyIndex::insert(SummaryLine* line) {
  if (2 * (filled_ + 1) > slots_.size()) grow();
  const std::uint64_t hash = Hash(line->key);
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = firstSlot(hash);
  while (slots_[at].line != nullptr) at = (at + 1) & mask;
  slots_[at] = {hash, line};
  ++filled_;
}

void SummaryKeyIndex::grow() {
  std::vector<Slot> old(2 * slots_.size());
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.line == nullptr) continue;
    std::size_t at = firstSlot(slot.hash);
    while (slots_[at].line != nullptr) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace reports
