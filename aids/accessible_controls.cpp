// What a screen reader reads of the controls that the entry aids draw themselves.
#include "aids/bitmap_button.h"
#include "aids/bitmap_hot_spot.h"
#include "aids/help_description.h"
#include "aids/summary_button.h"

namespace aids {
namespace {

// The columns' texts joined by ", "; empty columns read as nothing.
std::string ReadColumns(const ColumnList& columns) {
  std::string read;
  for (const ColumnItem& column : columns) {
    if (column.text.find_first_not_of(' ') == std::string::npos) continue;
    if (!read.empty()) read += ", ";
    read += column.text;
  }
  return read;
}

// An empty button is read as the empty entry it stands for, by its place on the spread: "Empty
// entry, left page, line 5".
std::string EmptyEntry(int id) {
  const int position = id - core::kFirstSummaryButton;
  if (position < 0 || position >= core::kSummaryButtons) return "Empty entry";
  const char* page = position < core::kSummaryButtonsPerPage ? "left" : "right";
  return "Empty entry, " + std::string(page) + " page, line " +
         std::to_string(position % core::kSummaryButtonsPerPage + 1);
}

}  // namespace

platform::AccessibleText SummaryButton::accessibleText() const {
  platform::AccessibleText t(platform::AccessibleRole::PushButton,
                             columns_ ? ReadColumns(*columns_) : EmptyEntry(id()));
  t.description = HelpCaption(helpNumber_);
  return t;
}

// Both bitmap controls take their name from their template text.
platform::AccessibleText BitmapButton::accessibleText() const {
  return {platform::AccessibleRole::PushButton, ""};
}

platform::AccessibleText BitmapHotSpot::accessibleText() const {
  return {platform::AccessibleRole::PushButton, ""};
}

}  // namespace aids
