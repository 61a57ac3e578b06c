#include "reports/engine/text_meter.h"

#include <algorithm>

namespace reports {

namespace {

// Characters added at a time while the limit is farther than that many of the widest.
constexpr std::size_t kStride = 8;
static_assert(kStride == 8, "the additions of a stride are written out below");

}  // namespace

TextMeter::TextMeter(const platform::DrawingContext& dc) : TextMeter(dc.characterWidths()) {}

TextMeter::TextMeter(const std::array<int, 256>& advances)
    : advance_(advances),
      widest_(std::max(0, *std::max_element(advances.begin(), advances.end()))) {}

TextMeter::Reach TextMeter::reach(std::string_view text, std::size_t from, int limit) const {
  const char* const t = text.data();
  const std::size_t n = text.size();
  std::size_t p = from;
  int sum = 0;
  // Whole strides cannot reach the limit while it is more than a stride of the widest away.
  const int strideWidth = widest_ * static_cast<int>(kStride);
  while (p + kStride <= n && limit - sum > strideWidth) {
    const char* c = t + p;
    const int front = width(c[0]) + width(c[1]) + width(c[2]) + width(c[3]);
    const int back = width(c[4]) + width(c[5]) + width(c[6]) + width(c[7]);
    sum += front + back;
    p += kStride;
  }
  while (p < n && sum < limit) sum += width(t[p++]);
  return {p, sum};
}

int TextMeter::width(std::string_view text) const {
  int sum = 0;
  for (char c : text) sum += width(c);
  return sum;
}

}  // namespace reports
