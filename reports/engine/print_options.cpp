/*
 * Holds the print options as a row of words, fields first, and maps each word to its dialog
 * control.
 */
#include "reports/engine/print_options.h"

namespace reports {
namespace {

// The order must match the word accessors, pageBreakWord() to rowsWord(), because controlOf()
// indexes by the offset past the fields.
constexpr int kControlsAfterFields[kOptionWordsAfterFields] = {
    printopt::PageBreak, printopt::FieldNames, printopt::Portrait,
    printopt::Landscape, printopt::Columns,    printopt::Rows};

}  // namespace

PrintOptions::PrintOptions(int fieldCount)
    : fieldCount_(fieldCount),
      words_(static_cast<std::size_t>(fieldCount + kOptionWordsAfterFields), 1) {
  // All words start as 1; with 3 fields there are 9, and words 3, 6 and 7 are cleared.
  setWord(pageBreakWord(), 0);
  setWord(landscapeWord(), 0);
  setWord(columnsWord(), 0);
}

int PrintOptions::controlOf(int i) const {
  return i < fieldCount_ ? printopt::FirstField + i : kControlsAfterFields[i - fieldCount_];
}

std::vector<int> PrintOptions::printableFields() const {
  std::vector<int> fields;
  for (int i = 0; i < fieldCount_; ++i) {
    if (isSet(i)) fields.push_back(i);
  }
  return fields;
}

}  // namespace reports
