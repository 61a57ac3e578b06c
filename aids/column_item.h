#pragma once
// One column of a summary button: a text shown in a fixed width, from the left edge or up to the
// right edge, optionally in a colour of its own.
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/color.h"

namespace aids {

struct ColumnItem {
  // Texts longer than core::kMaxColumnText are cut.
  ColumnItem(std::string text, int width, bool leftAligned,
             std::optional<platform::Color> colour = std::nullopt);

  std::string text;
  int width = 0;  // pixels
  bool leftAligned = true;
  // When set, the text colour of this column and of those after it.
  std::optional<platform::Color> colour;
};

// The columns of one summary button, left to right.
using ColumnList = std::vector<ColumnItem>;

}  // namespace aids
