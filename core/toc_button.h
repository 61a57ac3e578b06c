#pragma once
// The summary buttons of the table of contents as the book's model and the entry aids know them:
// their ids and how many a spread holds, the row of columns a button shows and what the page asks
// of one.
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/color.h"

namespace core {

// One column as a summary button shows it.
struct TocCell {
  std::string text;
  int width = 0;
  bool leftAligned = true;
  friend bool operator==(const TocCell&, const TocCell&) = default;
};
using TocRow = std::vector<TocCell>;

// What the page asks of one summary button.
class TocButton {
 public:
  virtual ~TocButton() = default;
  // A row of columns, or none for an empty button.
  virtual void showRow(std::optional<TocRow> row) = 0;
  virtual void setColours(platform::Color text, platform::Color back) = 0;
};

constexpr int kFirstSummaryButton = 160;
constexpr int kSummaryButtons = 30;
constexpr int kSummaryButtonsPerPage = kSummaryButtons / 2;  // the left page, then the right
constexpr int kMaxColumnText = 50;

// Record fields per summary button; the data file pads the records it adds to this many.
constexpr int kFieldsPerButton = 1;

}  // namespace core
