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

}  // namespace

platform::AccessibleText SummaryButton::accessibleText() const {
  platform::AccessibleText t(platform::AccessibleRole::PushButton,
                             columns_ ? ReadColumns(*columns_) : std::string());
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
