/*
 * Runs the search commands on one search state shared by the whole program, so a search begun in
 * the table of contents can be continued from a spread. The dialog's request is copied into that
 * state, and a hit is returned for the caller to show. The position is reset before the new text
 * is kept, since the old text decides whether the search continues.
 */
#include "book/search_command.h"

#include "book/search_dialog.h"
#include "platform/ui/message_box.h"

namespace core {
namespace {

void Inform(platform::Window* owner, const char* text) {
  platform::MessageBox(owner, text, "INFORMATION", platform::Icon::Information,
                       platform::Buttons::Ok);
}

// Changes a to z only; other characters, accented letters included, come back as they are.
char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

void Keep(const SearchRequest& request, SearchState& state) {
  state.text = request.text;
  state.scope = request.scope;
}

}  // namespace

std::optional<SearchHit> SearchCommand(platform::Window* owner, const RecordCollection& book,
                                       SearchState& state) {
  if (state.text.empty()) {
    Inform(owner, kNoSearchText);
    return std::nullopt;
  }
  int firstField = 0;
  int lastField = 0;
  ScopeFields(state.scope, firstField, lastField);
  if (!SearchBook(book, state.text, firstField, lastField, state)) {
    // Without the reset, the next search would not start from the first entry as the message
    // promises.
    state.resetPosition();
    Inform(owner, kSearchEndReached);
    return std::nullopt;
  }
  const SearchHit hit{state.recordIndex, state.fieldIndex, state.position,
                      static_cast<int>(state.text.size())};
  // Moves on by one character, not by the length of the text, so overlapping finds count: "aa" in
  // "aaa" is found at 0 and then at 1. The hit was copied before this step.
  ++state.position;
  return hit;
}

std::optional<SearchHit> SearchFromTableOfContents(platform::Window* owner,
                                                   const RecordCollection& book) {
  SearchState& state = ProgramSearchState();
  const std::optional<SearchRequest> request = RunSearchDialog(owner, state.text);
  if (!request) return std::nullopt;
  // An empty text leaves the position alone: it is only reported.
  if (!request->text.empty()) state.resetPosition();
  Keep(*request, state);
  return SearchCommand(owner, book, state);
}

std::optional<SearchHit> SearchFromSpread(platform::Window* owner, const RecordCollection& book,
                                          const LeavePageCheck& leavePage) {
  SearchState& state = ProgramSearchState();
  const std::optional<SearchRequest> request = RunSearchDialog(owner, state.text);
  if (!request) return std::nullopt;
  // Case does not make a new text: "bill" after "BILL" goes on from the last hit, and so does a
  // changed scope alone.
  if (!request->text.empty() && !SameText(request->text, state.text)) state.resetPosition();
  Keep(*request, state);
  return FindNext(owner, book, leavePage);
}

std::optional<SearchHit> FindNext(platform::Window* owner, const RecordCollection& book,
                                  const LeavePageCheck& leavePage) {
  // The check stores the page, so the search sees what was just typed; a refusal leaves the search
  // state untouched. An empty function means that there is nothing to ask.
  if (leavePage && !leavePage()) return std::nullopt;
  return SearchCommand(owner, book, ProgramSearchState());
}

}  // namespace core
