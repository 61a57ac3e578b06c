#pragma once
// The line of each key of a summary, found by hashing: an open table of a power-of-two size,
// never more than half full, probed slot by slot. Every entry of a book looks its key up once, so
// a slot holds what tells its key apart without reading the line.
#include <cstdint>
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
  static Probe ProbeOf(std::string_view key);
  std::size_t firstSlot(const Probe& probe) const;
  void place(const Slot& slot);
  void grow();

  std::vector<Slot> slots_;
  std::size_t filled_ = 0;
};

}  // namespace reports
