#pragma once
// Line style codes: the first character of a report line (or of a table row's first cell) that
// sets the style of the whole line and is not printed; and the form feed that ends a page.
#include <optional>
#include <string_view>

namespace reports {

constexpr char kUnderlined = 14;
constexpr char kItalic = 15;
constexpr char kBold = 16;
constexpr char kBoldUnderlined = 17;
constexpr char kItalicUnderlined = 18;
constexpr char kFormFeed = 12;

// The style code that `text` begins with, if any.
inline std::optional<char> LineStyleOf(std::string_view text) {
  if (text.empty() || text[0] < kUnderlined || text[0] > kItalicUnderlined) return std::nullopt;
  return text[0];
}

// Characters of this code or below are never written to a report text file.
constexpr unsigned char kLastControlCode = 31;

}  // namespace reports
