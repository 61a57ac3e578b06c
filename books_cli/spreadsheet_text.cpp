#include "books_cli/spreadsheet_text.h"

namespace books_cli {
namespace {

constexpr std::string_view kFormulaStarts = "=+-@\t\r";

}  // namespace

// Whether the text, after any apostrophes that lead it, begins as a formula does.
bool NeedsGuard(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kFormulaGuard);
  return first != std::string_view::npos && kFormulaStarts.find(text[first]) != std::string::npos;
}

std::string GuardedText(const std::string& text) {
  return NeedsGuard(text) ? kFormulaGuard + text : text;
}

std::string_view UnguardedText(std::string_view cell) {
  if (cell.starts_with(kFormulaGuard) && NeedsGuard(cell)) cell.remove_prefix(1);
  return cell;
}

}  // namespace books_cli
