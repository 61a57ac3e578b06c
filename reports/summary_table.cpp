#include "reports/summary_table.h"

#include <algorithm>

#include "core/amount_text.h"
#include "reports/fixed_number.h"

namespace reports {

namespace {
constexpr int kPercentWidth = 4;
}  // namespace

// A binary search finds the key's line, so a book is summarised in n log n.
void SummaryTable::add(const std::string& key, const std::string& valueText) {
  const std::int64_t cents = core::AmountToCents(valueText);
  ++totalCount_;
  totalCountText_ = std::to_string(totalCount_);
  totalSum_ += cents;
  totalSumText_ = core::CentsToAmount(totalSum_);
  // std::string compares its characters as unsigned bytes.
  auto it = std::lower_bound(begin(), end(), key,
                             [](const auto& line, const std::string& k) { return line->key < k; });
  if (it != end() && (*it)->key == key) {
    SummaryLine& line = **it;
    ++line.count;
    line.countText = std::to_string(line.count);
    line.sum += cents;
    line.sumText = core::CentsToAmount(line.sum);
    return;
  }
  insertAt(static_cast<int>(it - begin()),
           std::make_unique<SummaryLine>(SummaryLine{key, "1", valueText, cents, 1, "", 0}));
}

void SummaryTable::computePercents() {
  for (auto& line : *this) {
    line->percent =
        totalSum_ == 0 ? 0 : static_cast<double>(line->sum) * 100 / static_cast<double>(totalSum_);
    line->percentText = FixedText(line->percent, 1, kPercentWidth);
  }
}

}  // namespace reports
