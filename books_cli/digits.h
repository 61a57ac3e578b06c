#pragma once
// Whether a cell's piece is a number of plain digits.
#include <algorithm>
#include <cctype>
#include <string_view>

namespace books_cli {

// True for one or more of the digits 0-9 and nothing else.
inline bool IsDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace books_cli
