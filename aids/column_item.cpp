/*
 * Builds one summary column and limits the length of its text.
 */
#include "aids/column_item.h"

#include <utility>

#include "core/toc_button.h"

namespace aids {

ColumnItem::ColumnItem(std::string text, int width, bool leftAligned,
                       std::optional<platform::Color> colour)
    : text(std::move(text)), width(width), leftAligned(leftAligned), colour(colour) {
  const auto limit = static_cast<std::size_t>(core::kMaxColumnText);
  // The bare name would mean the parameter, whose text has already been moved into the member.
  if (this->text.size() > limit) this->text.resize(limit);
}

}  // namespace aids
