#include "reports/text_meter.h"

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

MeasuredText::MeasuredText(const TextMeter& meter, std::string_view text) {
  prefix_.resize(text.size() + 1);
  int sum = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    prefix_[i] = sum;
    sum += meter.width(text[i]);
  }
  prefix_[text.size()] = sum;
}

}  // namespace reports
