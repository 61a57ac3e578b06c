#pragma once
// Texts that a spreadsheet would take for a formula (a cell that begins with "=", "+", "-", "@",
// a tab or a carriage return) are written with a leading apostrophe, as spreadsheets themselves
// mark a text; reading takes that apostrophe off again. A text that already begins with
// apostrophes before such a character gets one more, so that every text comes back as it was.
#include <string>
#include <string_view>

namespace books_cli {

inline constexpr char kFormulaGuard = '\'';
// The same apostrophe before a cell that the import would refuse or change (a text too long for
// its field, an amount that is none, a date that is no day): the text after it is the field's
// text as the book holds it.
inline constexpr char kAsStoredMark = kFormulaGuard;

// Whether the text is written with an apostrophe before it.
bool NeedsGuard(std::string_view text);
// The text as a cell that no spreadsheet runs.
std::string GuardedText(const std::string& text);
// The text of a cell that GuardedText may have written.
std::string_view UnguardedText(std::string_view cell);

}  // namespace books_cli
