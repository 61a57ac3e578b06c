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

// Keys are short (a category cut to 14 characters, a month): such a key is read as two words
// and mixed; a longer one is hashed by the library.
std::uint64_t SummaryKeyIndex::Hash(std::string_view key) {
  if (key.size() > kShortKey) return std::hash<std::string_view>{}(key);
  std::uint64_t words[2] = {0, 0};
  std::memcpy(words, key.data(), key.size());
  std::uint64_t h = (words[0] ^ key.size()) * 0x9E3779B97F4A7C15ull;
  h ^= (words[1] + (h >> 31)) * 0xC2B2AE3D27D4EB4Full;
  return h ^ (h >> 29);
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
