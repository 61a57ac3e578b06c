#pragma once
// The summary of the entries in view: one line per key with its count, its sum and its share of
// the total, ordered by key byte for byte.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/collection.h"
#include "reports/summary/summary_key_index.h"

namespace reports {

struct SummaryLine {
  std::string key;
  std::string countText;
  std::string sumText;
  // Sums are in hundredths, in 64 bits like the book's running total, so no total wraps around.
  std::int64_t sum = 0;
  int count = 0;
  std::string percentText;
  double percent = 0;
};

// Lines are counted in the order the entries come and put in key order once, by finish: a book
// is summarised in n log n whatever the number of its keys.
class SummaryTable : public core::Collection<std::unique_ptr<SummaryLine>> {
 public:
  SummaryTable() : Collection(10, 1) {}

  const SummaryLine& line(int index) const { return *at(index); }
  // Counts one entry of `cents`: a new line for a new key, else the key's line grows. Only a new
  // line asks for `shownValue()`, the text that a line of one entry shows as its sum.
  template <typename ShownValue>
  void add(std::string_view key, std::int64_t cents, ShownValue shownValue) {
    ++totalCount_;
    totalSum_ += cents;
    if (SummaryLine* found = lineOfKey_.find(key)) {
      ++found->count;
      found->sum += cents;
      return;
    }
    addLine(key, cents).sumText = shownValue();
  }
  // Counts one entry whose value text is shown as it stands.
  void add(std::string_view key, const std::string& valueText);
  // Once every entry is counted: the lines in key order, the texts of the counts and sums, and
  // each line's share of the total sum (every share is 0 when the total is 0).
  void finish();

  const std::string& totalSumText() const { return totalSumText_; }
  std::int64_t totalSum() const { return totalSum_; }
  const std::string& totalCountText() const { return totalCountText_; }
  int totalCount() const { return totalCount_; }

 private:
  // The lines in the byte order of their keys.
  void sortByKey();
  // The line of a key met for the first time, with its first entry.
  SummaryLine& addLine(std::string_view key, std::int64_t cents);

  std::string totalSumText_ = "0.00";
  std::int64_t totalSum_ = 0;
  std::string totalCountText_ = "00";
  int totalCount_ = 0;
  SummaryKeyIndex lineOfKey_;
};

}  // namespace reports
