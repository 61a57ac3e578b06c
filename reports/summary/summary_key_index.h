#pragma once
// The line of each key of a summary, found by hashing: an open table of a power-of-two size,
// never more than a quarter full, probed slot by slot. Every entry of a book looks its key up once,
// so a slot holds what tells its key apart without reading the line.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

namespace reports {

struct SummaryLine;

class SummaryKeyIndex {
 public:
  SummaryKeyIndex();

  // The line of `key`, or null when there is none yet.
  SummaryLine* find(std::string_view key) const;
  // Files `line` under its own key, which is not filed yet.
  void insert(SummaryLine* line);

 private:
  // A key of up to 16 characters as its first and its last word (which overlap in a shorter
  // key): together with its length they are the key. A longer key as its hash.
  struct Probe {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    std::size_t size = 0;
  };
  struct Slot {
    Probe probe;
    SummaryLine* line = nullptr;
  };
  static constexpr std::size_t kShortKey = 16;
  static Probe ProbeOf(std::string_view key);
  // For a longer key, whose probe is its hash.
  static bool HasKey(const SummaryLine& line, std::string_view key);
  std::size_t firstSlot(const Probe& probe) const;
  void place(const Slot& slot);
  void grow();

  std::vector<Slot> slots_;
  // 64 less the power of two of the slots' number.
  int shift_;
  std::size_t filled_ = 0;
};

// Every entry of a book looks its key up: the look-up is inlined where entries are counted.
// Keys are short (a category cut to 14 characters, a month), so they are read as words.
inline SummaryKeyIndex::Probe SummaryKeyIndex::ProbeOf(std::string_view key) {
  Probe p;
  const std::size_t n = p.size = key.size();
  if (n > kShortKey) {
    p.first = std::hash<std::string_view>{}(key);
  } else if (n >= 8) {
    std::memcpy(&p.first, key.data(), 8);
    std::memcpy(&p.last, key.data() + n - 8, 8);
  } else if (n >= 4) {
    std::uint32_t a, b;
    std::memcpy(&a, key.data(), 4);
    std::memcpy(&b, key.data() + n - 4, 4);
    p.first = a;
    p.last = b;
  } else if (n > 0) {
    p.first = static_cast<unsigned char>(key[0]) | static_cast<unsigned char>(key[n / 2]) << 8 |
              static_cast<std::uint64_t>(static_cast<unsigned char>(key[n - 1])) << 16;
  }
  return p;
}

// The high bits of a product hang on every bit of its factors: they choose the slot.
inline std::size_t SummaryKeyIndex::firstSlot(const Probe& p) const {
  const std::uint64_t mixed = (p.last * 0x9E3779B97F4A7C15ull ^ p.first ^ p.size);
  return static_cast<std::size_t>((mixed * 0xFF51AFD7ED558CCDull) >> shift_);
}

inline SummaryLine* SummaryKeyIndex::find(std::string_view key) const {
  const Probe p = ProbeOf(key);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = firstSlot(p);; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.line == nullptr) return nullptr;
    if (slot.probe.size == p.size && slot.probe.first == p.first && slot.probe.last == p.last &&
        (p.size <= kShortKey || HasKey(*slot.line, key))) {
      return slot.line;
    }
  }
}

}  // namespace reports
