#pragma once
// The line of each key of a summary, found by hashing: an open table of a power-of-two size,
// never more than half full, probed slot by slot. Every entry of a book looks its key up once.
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
  struct Slot {
    std::uint64_t hash = 0;
    SummaryLine* line = nullptr;
  };
  static std::uint64_t Hash(std::string_view key);
  std::size_t firstSlot(std::uint64_t hash) const { return hash & (slots_.size() - 1); }
  void grow();

  std::vector<Slot> slots_;
  std::size_t filled_ = 0;
};

}  // namespace reports
