#include "reports/summary/summary_table.h"

#include <algorithm>

#include "core/amount_text.h"
#include "reports/charts/fixed_number.h"

namespace reports {

namespace {
constexpr int kPercentWidth = 4;
constexpr std::size_t kWordBytes = 8;

// The bytes [from, from + 8) of a key, the first the highest, past its end 0: the words of two
// keys compare as their bytes do, and equal words leave the order to the whole keys.
std::uint64_t OrderWord(std::string_view key, std::size_t from) {
  std::uint64_t word = 0;
  for (std::size_t at = from; at < from + kWordBytes; ++at)
    word = word << 8 | (at < key.size() ? static_cast<unsigned char>(key[at]) : 0u);
  return word;
}

struct KeyOrder {
  std::uint64_t high;
  std::uint64_t low;
  std::unique_ptr<SummaryLine>* line;
  bool operator<(const KeyOrder& other) const {
    if (high != other.high) return high < other.high;
    if (low != other.low) return low < other.low;
    return (*line)->key < (*other.line)->key;
  }
};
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

// Keys are unique, so no order of arrival is left to keep.
void SummaryTable::sortByKey() {
  std::vector<std::unique_ptr<SummaryLine>> lines = takeAll();
  std::vector<KeyOrder> order;
  order.reserve(lines.size());
  for (auto& line : lines)
    order.push_back({OrderWord(line->key, 0), OrderWord(line->key, kWordBytes), &line});
  std::sort(order.begin(), order.end());
  std::vector<std::unique_ptr<SummaryLine>> sorted;
  sorted.reserve(lines.size());
  for (const KeyOrder& k : order) sorted.push_back(std::move(*k.line));
  replaceAll(std::move(sorted));
}

void SummaryTable::finish() {
  sortByKey();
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
