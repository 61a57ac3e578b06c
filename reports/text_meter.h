#pragma once
// Widths of texts in the font selected into a drawing context, from a table of the advance of
// every Windows-1252 character, so that a text of any length is measured in one pass and any part
// of a measured text in constant time.
#include <array>
#include <string_view>
#include <vector>

#include "platform/drawing_context.h"

namespace reports {

class TextMeter {
 public:
  explicit TextMeter(const platform::DrawingContext& dc);
  explicit TextMeter(const std::array<int, 256>& advances) : advance_(advances) {}

  int width(std::string_view text) const;
  int width(char c) const { return advance_[static_cast<unsigned char>(c)]; }

 private:
  friend class MeasuredText;
  std::array<int, 256> advance_{};
  // The running widths of the text measured last, kept to spare an allocation per text.
  mutable std::vector<int> prefix_;
};

// The running widths of one text: the width of any part in constant time. Valid until the meter
// measures the next text.
class MeasuredText {
 public:
  MeasuredText(const TextMeter& meter, std::string_view text);
  int width(std::size_t from, std::size_t to) const { return prefix_[to] - prefix_[from]; }
  int total() const { return prefix_.back(); }
  // The first position p >= from whose width from `from` reaches `limit` (the length when none).
  std::size_t reach(std::size_t from, int limit) const;

 private:
  const std::vector<int>& prefix_;
};

}  // namespace reports
