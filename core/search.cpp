/*
 * Walks the book from a saved record, field and offset until the text turns up, folding a-z to
 * upper case on both sides. The three numbers are changed in place in the caller's state, so a hit
 * leaves them on the occurrence. A walk that finds nothing leaves the record index at the end of
 * the book, and further calls then fail until the position is reset.
 */
#include "core/search.h"

#include <climits>

#include "core/program_state.h"

namespace core {
namespace {

char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The offset from `from` of the first occurrence of `upperText` in `field`, or -1.
int FindFolded(std::string_view field, const std::string& upperText, std::size_t from) {
  if (upperText.size() > field.size()) return -1;
  for (std::size_t at = from; at + upperText.size() <= field.size(); ++at) {
    std::size_t k = 0;
    while (k < upperText.size() && Upper(field[at + k]) == upperText[k]) ++k;
    if (k == upperText.size()) return static_cast<int>(at - from);
  }
  return -1;
}

}  // namespace

SearchState& ProgramSearchState() {
  return TheProgramState().search;
}

void ScopeFields(SearchScope scope, int& firstField, int& lastField) {
  switch (scope) {
    case SearchScope::AllFields:
      // INT_MAX means the last field, whatever its number; SearchBook cuts it down to the first
      // record's field count.
      firstField = 0, lastField = INT_MAX;
      break;
    case SearchScope::Date:
      firstField = lastField = 0;
      break;
    case SearchScope::NoteHeader:
      firstField = lastField = 1;
      break;
  }
}

bool SearchBook(const RecordCollection& book, const std::string& text, int firstField,
                int lastField, SearchState& state) {
  const int n = book.count();
  int& i = state.recordIndex;
  int& c = state.fieldIndex;
  int& b = state.position;
  if (i >= n || text.empty() || lastField < 0) return false;
  // The last field is bounded by the fields of the first record, as the book's search always did.
  if (lastField >= book.record(0).fieldCount()) lastField = book.record(0).fieldCount() - 1;
  // The saved field may lie outside the range asked for now; the walk then starts at the range's
  // first field in the same record.
  if (c < firstField || c > lastField) c = firstField;
  std::string upperText = text;
  for (char& ch : upperText) ch = Upper(ch);
  if (i < 0) i = 0;
  while (i < n) {
    const BookRecord& record = book.record(i);
    // A record with fewer fields than the first one, which bounded lastField, is left early for
    // the next record.
    if (c >= record.fieldCount()) {
      c = firstField;
      ++i;
      continue;
    }
    const std::string_view field = record.text(c);
    if (!field.empty() && b >= 0 && static_cast<std::size_t>(b) <= field.size()) {
      int offset = FindFolded(field, upperText, static_cast<std::size_t>(b));
      if (offset >= 0) {
        // The offset counts from b, not from the start of the field: OIL searched from 1 in "Oil
        // oil" gives 3, and 1 + 3 is its place, 4.
        b += offset;
        return true;
      }
    }
    b = 0;
    if (++c > lastField) {
      c = firstField;
      ++i;
    }
  }
  return false;
}

}  // namespace core
