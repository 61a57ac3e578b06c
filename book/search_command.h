#pragma once
// The search commands of the table of contents and of the detail spread. Each runs the search
// dialog, searches the entries in view with the program's search state and reports an empty text
// or the end of the book; a hit tells the caller where to show the found text.
#include <functional>
#include <optional>

#include "core/record_collection.h"
#include "core/search.h"

namespace platform {
class Window;
}

namespace core {

inline constexpr const char* kNoSearchText = "No text specified!";
inline constexpr const char* kSearchEndReached =
    "Text not found (End of File reached). Next search will start from the beginning of file.";

// A found text: the entry, its field, and where the occurrence starts and how long it is.
struct SearchHit {
  int recordIndex = 0;
  int fieldIndex = 0;
  int position = 0;
  int length = 0;

  // The spread that shows the entry starts at an even index, with the entry on its left (0) or
  // right (1) page.
  int spreadFirstIndex() const { return recordIndex - recordIndex % 2; }
  int page() const { return recordIndex % 2; }
};

// Searches `book` for the state's text in its scope's fields from the state's position. After a
// hit the position stands one character past it, so that the next search finds the following
// occurrence. An empty text and the end of the book (which starts the next search from the first
// entry) are reported to the user.
std::optional<SearchHit> SearchCommand(platform::Window* owner, const RecordCollection& book,
                                       SearchState& state);

// "&Search" of the table of contents: the dialog, then a search from the first entry.
std::optional<SearchHit> SearchFromTableOfContents(platform::Window* owner,
                                                   const RecordCollection& book);

// Asks whether the spread may leave its page; it stores the page first.
using LeavePageCheck = std::function<bool()>;

// "&Search" of the detail spread: the dialog (a text other than the last one starts again from the
// first entry), then the leave-page check, then the search.
std::optional<SearchHit> SearchFromSpread(platform::Window* owner, const RecordCollection& book,
                                          const LeavePageCheck& leavePage);
// "Find Ne&xt" (Alt+X): the leave-page check, then the last search again from after its hit.
std::optional<SearchHit> FindNext(platform::Window* owner, const RecordCollection& book,
                                  const LeavePageCheck& leavePage);

}  // namespace core
