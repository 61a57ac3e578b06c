#pragma once
// Texts that a spreadsheet would take for a formula (a cell that begins with "=", "+", "-", "@",
// a tab or a carriage return) are written with a leading apostrophe, as spreadsheets themselves
// mark a text; reading takes that apostrophe off again. A text that already begins with
// apostrophes before such a character gets one more, so that every text comes back as it was.
#include <string>

namespace books_cli {

// The text as a cell that no spreadsheet runs.
std::string GuardedText(const std::string& text);
// The text of a cell that GuardedText may have written.
std::string UnguardedText(const std::string& cell);

}  // namespace books_cli
