#pragma once
// Whether a cell's piece is a number of plain digits.
#include <algorithm>
#include <string_view>

namespace books_cli {

// Whether the byte is one of the digits 0-9, in any locale.
constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// True for one or more of the digits 0-9 and nothing else.
inline bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c); });
}

}  // namespace books_cli
