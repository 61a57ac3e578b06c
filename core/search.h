#pragma once
// Finding a text in the book: record by record and, within a record, field by field, without
// regard to the case of a-z. The search state carries the position of the last hit between
// searches, so that the next search continues after it.
#include <string>

#include "core/record_collection.h"

namespace core {

constexpr int kSearchTextLimit = 59;

enum class SearchScope { AllFields = 1, Date = 2, NoteHeader = 3 };

struct SearchState {
  std::string text;
  SearchScope scope = SearchScope::AllFields;
  int recordIndex = 0;
  int fieldIndex = 0;
  int position = 0;

  void resetPosition() { recordIndex = fieldIndex = position = 0; }
};

// The program's one search state.
SearchState& ProgramSearchState();

// Looks for `text` in fields firstField..lastField of the records from the state's position on.
// On a hit the state holds the record, field and character offset of the occurrence.
bool SearchBook(const RecordCollection& book, const std::string& text, int firstField,
                int lastField, SearchState& state);

// The fields a scope searches: all of them, the date (as stored) or the note header.
void ScopeFields(SearchScope scope, int& firstField, int& lastField);

}  // namespace core
