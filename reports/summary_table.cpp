#include "reports/summary_table.h"

#include <algorithm>

#include "core/amount_text.h"
#include "reports/fixed_number.h"

namespace reports {

namespace {
constexpr int kPercentWidth = 4;
}  // namespace

// An entry finds its key's line by hashing, and a new key its place by a binary search, so a
// book is summarised in n log n at most.
void SummaryTable::add(const std::string& key, const std::string& valueText) {
  const std::int64_t cents = core::AmountToCents(valueText);
  ++totalCount_;
  totalSum_ += cents;
  if (auto found = lineOfKey_.find(key); found != lineOfKey_.end()) {
    ++found->second->count;
    found->second->sum += cents;
    return;
  }
  // std::string compares its characters as unsigned bytes.
  auto it = std::lower_bound(begin(), end(), key,
                             [](const auto& line, const std::string& k) { return line->key < k; });
  auto line = std::make_unique<SummaryLine>(SummaryLine{key, "1", valueText, cents, 1, "", 0});
  lineOfKey_.emplace(key, line.get());
  insertAt(static_cast<int>(it - begin()), std::move(line));
}

void SummaryTable::finish() {
  if (totalCount_ > 0) {
    totalCountText_ = std::to_string(totalCount_);
    totalSumText_ = core::CentsToAmount(totalSum_);
  }
  for (auto& line : *this) {
    // A line of one entry keeps the entry's own value text.
    if (line->count > 1) {
      line->countText = std::to_string(line->count);
      line->sumText = core::CentsToAmount(line->sum);
    }
    line->percent =
        totalSum_ == 0 ? 0 : static_cast<double>(line->sum) * 100 / static_cast<double>(totalSum_);
    line->percentText = FixedText(line->percent, 1, kPercentWidth);
  }
}

}  // namespace reports
