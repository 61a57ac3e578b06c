#include "aids/column_item.h"

#include <utility>

namespace aids {

ColumnItem::ColumnItem(std::string text, int width, bool leftAligned,
                       std::optional<platform::Color> colour)
    : text(std::move(text)), width(width), leftAligned(leftAligned), colour(colour) {
  if (this->text.size() > kMaxText) this->text.resize(kMaxText);
}

}  // namespace aids
