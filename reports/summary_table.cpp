#include "reports/summary_table.h"

#include <algorithm>

#include "core/amount_text.h"
#include "reports/fixed_number.h"

namespace reports {

namespace {
constexpr int kPercentWidth = 4;
}  // namespace

SummaryLine& SummaryTable::addLine(std::string_view key, std::int64_t cents) {
  auto line = std::make_unique<SummaryLine>();
  line->key = key;
  line->countText = "1";
  line->sum = cents;
  line->count = 1;
  SummaryLine& added = *line;
  lineOfKey_.insert(&added);
  append(std::move(line));
  return added;
}

void SummaryTable::add(std::string_view key, const std::string& valueText) {
  add(key, core::AmountToCents(valueText), [&valueText] { return valueText; });
}

void SummaryTable::finish() {
  // std::string compares its characters as unsigned bytes; keys are unique, so no order of
  // arrival is left to keep.
  std::sort(begin(), end(), [](const auto& a, const auto& b) { return a->key < b->key; });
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
