/*
 * Checks SearchBook by itself, with no dialog or message box, on small books built in memory. The
 * caller owns the SearchState: a hit is left there as record, field and position, and the next
 * call looks from that very place. Stepping past a hit, and going back to the start after a miss,
 * are therefore the caller's work.
 */
#include "core/search.h"

#include <gtest/gtest.h>

namespace core {
namespace {

RecordCollection Book(std::initializer_list<std::initializer_list<const char*>> entries) {
  RecordCollection book;
  for (auto fields : entries) {
    auto record = std::make_unique<BookRecord>(9);
    for (const char* f : fields) record->appendField(f);
    book.appendLoaded(std::move(record));
  }
  return book;
}

struct Hit {
  int record, field, position;
  friend bool operator==(const Hit&, const Hit&) = default;
};

// Every hit of repeated searches, each continuing one character after the last, as Find Next does.
std::vector<Hit> AllHits(const RecordCollection& book, const std::string& text, SearchScope scope) {
  SearchState state;
  int first, last;
  ScopeFields(scope, first, last);
  std::vector<Hit> hits;
  // The limit of 20 turns a search that never ends into a wrong list instead of a hanging test.
  while (SearchBook(book, text, first, last, state) && hits.size() < 20) {
    hits.push_back({state.recordIndex, state.fieldIndex, state.position});
    // Without this step the same hit would be found again. It moves by one character and not by
    // the length of the text, so overlapping matches count: "aa" in "aaa" is found at 0 and 1.
    ++state.position;
  }
  return hits;
}

TEST(Search, VisitsEveryOccurrenceInOrderWithoutRegardToCase) {
  RecordCollection book = Book({{"1998/02/01", "Oil change", "OIL and oil"},
                                {"1998/03/01", "", "Tyres"},
                                {"1999/01/01", "soil"}});
  EXPECT_EQ(AllHits(book, "oil", SearchScope::AllFields),
            (std::vector<Hit>{{0, 1, 0}, {0, 2, 0}, {0, 2, 8}, {2, 1, 1}}));
  EXPECT_EQ(AllHits(book, "oil", SearchScope::NoteHeader),
            (std::vector<Hit>{{0, 1, 0}, {2, 1, 1}}));
  EXPECT_EQ(AllHits(book, "1998/02", SearchScope::Date), (std::vector<Hit>{{0, 0, 0}}));
  EXPECT_TRUE(AllHits(book, "02/01/1998", SearchScope::Date).empty());
}

TEST(Search, NothingToFind) {
  RecordCollection empty;
  SearchState state;
  EXPECT_FALSE(SearchBook(empty, "x", 0, 8, state));
  RecordCollection book = Book({{"1998/02/01", "a"}});
  EXPECT_FALSE(SearchBook(book, "", 0, 8, state));
  // An empty text is turned away before the search moves, unlike the miss below.
  EXPECT_EQ(state.recordIndex, 0);
  EXPECT_FALSE(SearchBook(book, "zz", 0, 8, state));
  EXPECT_EQ(state.recordIndex, 1);  // past the end: the caller resets the position
}

}  // namespace
}  // namespace core
