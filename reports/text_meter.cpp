/*
 * Measures text by adding up stored character widths; MeasuredText keeps the running sums so that
 * reach can search them.
 */
#include "reports/text_meter.h"

#include <algorithm>
#include <string>

namespace reports {

TextMeter::TextMeter(const platform::DrawingContext& dc) {
  for (int c = 0; c < 256; ++c) {
    advance_[static_cast<std::size_t>(c)] =
        dc.textExtent(std::string(1, static_cast<char>(c))).width;
  }
}

int TextMeter::width(std::string_view text) const {
  int sum = 0;
  for (char c : text) sum += width(c);
  return sum;
}

MeasuredText::MeasuredText(const TextMeter& meter, std::string_view text) : prefix_(meter.prefix_) {
  std::vector<int>& prefix = meter.prefix_;
  prefix.resize(text.size() + 1);
  int sum = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    prefix[i] = sum;
    sum += meter.width(text[i]);
  }
  prefix[text.size()] = sum;
}

// Three characters of width 5 give the sums 0, 5, 10, 15: reach(0, 7) returns 2, while reach(0,
// 16) runs off the end and is cut back to 3.
std::size_t MeasuredText::reach(std::size_t from, int limit) const {
  const auto begin = prefix_.begin() + static_cast<std::ptrdiff_t>(from);
  const auto at = std::lower_bound(begin, prefix_.end(), prefix_[from] + limit);
  return std::min(static_cast<std::size_t>(at - prefix_.begin()), prefix_.size() - 1);
}

}  // namespace reports
