#include "books_cli/spreadsheet_text.h"

#include <string_view>

namespace books_cli {
namespace {

constexpr char kGuard = '\'';
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

// Whether the text, after any apostrophes that lead it, begins as a formula does.
bool StartsLikeFormula(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kGuard);
  return first != std::string_view::npos && kFormulaStarts.find(text[first]) != std::string::npos;
}

}  // namespace

std::string GuardedText(const std::string& text) {
  return StartsLikeFormula(text) ? kGuard + text : text;
}

std::string UnguardedText(const std::string& cell) {
  return cell.starts_with(kGuard) && StartsLikeFormula(cell) ? cell.substr(1) : cell;
}

}  // namespace books_cli
