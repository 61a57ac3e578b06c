#pragma once
// The summary of the entries in view: one line per key with its count, its sum and its share of
// the total, ordered by key byte for byte.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/collection.h"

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

class SummaryTable : public core::Collection<std::unique_ptr<SummaryLine>> {
 public:
  SummaryTable() : Collection(10, 1) {}

  const SummaryLine& line(int index) const { return *at(index); }
  // Counts one entry: a new line for a new key, else the key's line grows.
  void add(const std::string& key, const std::string& valueText);
  // Once every entry is counted: the texts of the counts and sums, and each line's share of the
  // total sum (every share is 0 when the total is 0).
  void finish();

  const std::string& totalSumText() const { return totalSumText_; }
  std::int64_t totalSum() const { return totalSum_; }
  const std::string& totalCountText() const { return totalCountText_; }
  int totalCount() const { return totalCount_; }

 private:
  std::string totalSumText_ = "0.00";
  std::int64_t totalSum_ = 0;
  std::string totalCountText_ = "00";
  int totalCount_ = 0;
  // The line of each key, so that an entry finds its line at once; the list keeps the order.
  std::unordered_map<std::string, SummaryLine*> lineOfKey_;
};

}  // namespace reports
