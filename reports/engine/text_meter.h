#pragma once
// Widths of texts in the font selected into a drawing context, from a table of the advance of
// every Windows-1252 character: a text is measured by summing its characters' advances, with no
// call to the drawing context.
#include <array>
#include <string_view>

#include "platform/ui/drawing_context.h"

namespace reports {

class TextMeter {
 public:
  explicit TextMeter(const platform::DrawingContext& dc);
  explicit TextMeter(const std::array<int, 256>& advances);

  int width(std::string_view text) const;
  int width(char c) const { return advance_[static_cast<unsigned char>(c)]; }

  struct Reach {
    std::size_t pos;  // the first position whose width from the start reaches the limit, or the end
    int width;        // the width from the start to it
  };
  // Walks `text` from `from` only as far as the limit: the cost is that of the part measured.
  Reach reach(std::string_view text, std::size_t from, int limit) const;

 private:
  std::array<int, 256> advance_{};
  int widest_ = 0;
};

}  // namespace reports
