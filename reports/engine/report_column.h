#pragma once
// A column of a table report: its title, its printed width and its width in the text file.
#include <string>
#include <vector>

namespace reports {

struct ReportColumn {
  std::string title;  // may begin with a line style code
  int width = 0;      // printer pixels: n cells of the width of "W" when the column was made
  int textWidth = 0;  // 2 n characters
};

using ColumnList = std::vector<ReportColumn>;

// The horizontal gap between two printed columns, in printer pixels.
constexpr int kColumnGap = 50;

}  // namespace reports
