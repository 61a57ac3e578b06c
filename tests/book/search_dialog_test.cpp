/*
 * Runs the search commands against a small book, with a script playing the user in the search
 * dialog and answering message boxes. Text, scope and position live in one program-wide search
 * state, which the commands read and update, so the order of searches within a test matters. A
 * search from the table of contents starts at the first entry, while one from a spread or a
 * find-next goes on from the last hit. Hits are compared as record, field and position, all
 * counted from 0.
 */
#include "book/search_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "book/search_command.h"
#include "core/hidden_list.h"
#include "platform/testing/testing.h"
#include "platform/ui/application.h"
#include "platform/ui/dialog.h"

namespace core {
namespace {

using platform::Dialog;
using platform::testing::Script;
using Hit = std::tuple<int, int, int>;  // record, field, position

// The dialogs need the application object; the rest of the core tests do without it.
class WidgetsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // The final 0 keeps a platform that the caller's environment already names. The variable must
    // be set before the application is built, as Qt reads it then.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    application_ = std::make_unique<platform::Application>("core_tests");
  }
  // Ends the application while the test program is still running, not during the destruction of
  // static objects.
  void TearDown() override { application_.reset(); }

 private:
  std::unique_ptr<platform::Application> application_;
};
// The environment is registered while static objects are initialised, before main starts the
// tests. GoogleTest takes ownership of it, so nothing here deletes it.
[[maybe_unused]] const ::testing::Environment* const kWidgets =
    ::testing::AddGlobalTestEnvironment(new WidgetsEnvironment);

RecordPtr Entry(std::initializer_list<const char*> fields) {
  auto record = std::make_unique<BookRecord>(9);
  for (const char* f : fields) record->appendField(f);
  return record;
}

// Turns a hit into a tuple that can be compared in one step; the length is dropped and needs its
// own check.
std::optional<Hit> Where(const std::optional<SearchHit>& hit) {
  if (!hit) return std::nullopt;
  return Hit{hit->recordIndex, hit->fieldIndex, hit->position};
}

class SearchCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // "oil" occurs four times in the book: at 0 in field 1, at 0 and 8 in field 2, and at 1 in the
    // last entry's "soil".
    book.appendLoaded(Entry({"1998/02/01", "Oil change", "OIL and oil"}));
    book.appendLoaded(Entry({"1998/03/01", "", "Tyres"}));
    book.appendLoaded(Entry({"1999/01/01", "soil"}));
    script.answer(kSearchEndReached, "INFORMATION", platform::Answer::Ok);
  }

  // The user types `text` into the dialog and chooses the scope's radio button.
  void Answer(const std::string& text, int scopeButton = kSearchAllFields) {
    // The steps run later, when a search opens the dialog, so the text is captured by value; a
    // reference could outlive the caller's string.
    script.onDialog("SEARCH_DLG", [text, scopeButton](Dialog& d) {
      d.setText(kSearchTextField, text);
      d.click(scopeButton);
      d.click(platform::kOk);
    });
  }
  void ExpectEndMessages(std::size_t count) {
    // A wrong count leaves this helper only; the calling test goes on.
    ASSERT_EQ(script.boxes().size(), count);
    for (const auto& box : script.boxes()) {
      EXPECT_EQ(box.text, kSearchEndReached);
      EXPECT_EQ(box.caption, "INFORMATION");
      EXPECT_EQ(box.icon, platform::Icon::Information);
    }
  }
  std::optional<Hit> FromSpread(bool mayLeave = true) {
    // The callback stands for the open page's consent to be left; false must stop the search.
    return Where(SearchFromSpread(nullptr, book, [mayLeave] { return mayLeave; }));
  }
  std::optional<Hit> Next() {
    return Where(FindNext(nullptr, book, [] { return true; }));
  }

  Script script;
  RecordCollection book;
};

TEST_F(SearchCommandTest, TheDialogOpensWithTheLastTextAndEveryField) {
  ProgramSearchState().text = "tyres";
  // The scope is set to something else on purpose: the dialog brings back the last text but opens
  // on all fields.
  ProgramSearchState().scope = SearchScope::NoteHeader;
  script.onDialog("SEARCH_DLG", [](Dialog& d) {
    EXPECT_EQ(d.caption(), "Search");
    EXPECT_EQ(d.text(kSearchTextField), "tyres");
    EXPECT_EQ(d.check(kSearchAllFields), platform::kChecked);
    EXPECT_EQ(d.check(kSearchNoteHeader), platform::kUnchecked);
    // The field holds at most 59 characters, so 11 of these 70 are dropped. Cancel then discards
    // them and the remembered text stays.
    d.setText(kSearchTextField, std::string(70, 'x'));
    EXPECT_EQ(d.text(kSearchTextField).size(), 59u);
    d.click(platform::kCancel);
  });
  EXPECT_FALSE(SearchFromTableOfContents(nullptr, book));
  EXPECT_EQ(ProgramSearchState().text, "tyres");
}

TEST_F(SearchCommandTest, TheTableOfContentsFindsTheFirstOccurrenceEveryTime) {
  Answer("oil");
  for (int i = 0; i < 2; ++i) {
    const std::optional<SearchHit> hit = SearchFromTableOfContents(nullptr, book);
    ASSERT_TRUE(hit);
    // The match ignores case: "oil" finds "Oil change" at position 0. The second round finds it
    // again although the state already points past it.
    EXPECT_EQ(Where(hit), (Hit{0, 1, 0}));
    EXPECT_EQ(hit->length, 3);
    // The next search continues one character after the hit.
    EXPECT_EQ(ProgramSearchState().position, 1);
  }
  // Dates are matched as stored, year first, so 03/01/1998 finds nothing. "and" stands in field 2
  // alone, which the note header scope does not search.
  const struct {
    const char* text;
    int scopeButton;
    std::optional<Hit> hit;
  } scopes[] = {
      {"1998/03", kSearchDate, Hit{1, 0, 0}},
      {"03/01/1998", kSearchDate, std::nullopt},
      {"soil", kSearchNoteHeader, Hit{2, 1, 0}},
      {"and", kSearchNoteHeader, std::nullopt},
  };
  for (const auto& c : scopes) {
    Answer(c.text, c.scopeButton);
    EXPECT_EQ(Where(SearchFromTableOfContents(nullptr, book)), c.hit) << c.text;
  }
  // Two of the four scoped searches find nothing, and each of them reports the end once.
  ExpectEndMessages(2);
}

TEST_F(SearchCommandTest, FindNextVisitsEveryOccurrenceThenStartsAgain) {
  Answer("oil");
  const std::vector<Hit> expected{{0, 1, 0}, {0, 2, 0}, {0, 2, 8}, {2, 1, 1}};
  std::vector<Hit> hits{*FromSpread()};
  while (auto hit = Next()) hits.push_back(*hit);
  EXPECT_EQ(hits, expected);
  ExpectEndMessages(1);
  // The failed search that showed the end message also put the position back to the start, so the
  // next one finds the first occurrence.
  EXPECT_EQ(Next(), expected[0]);
  EXPECT_EQ(Next(), expected[1]);

  // The same text again in other letters goes on from the last hit; another text starts again.
  Answer("OIL");
  // The last hit was the second occurrence, and "OIL" counts as the same text, so the third
  // follows. "oi" is a new text and begins at the first entry.
  EXPECT_EQ(FromSpread(), expected[2]);
  Answer("oi");
  EXPECT_EQ(FromSpread(), expected[0]);
}

TEST_F(SearchCommandTest, NothingIsSearchedWhenThePageMayNotBeLeft) {
  Answer("oil");
  FromSpread();
  EXPECT_EQ(FromSpread(false), std::nullopt);
  EXPECT_EQ(Where(FindNext(nullptr, book, [] { return false; })), std::nullopt);
  // The position is still 1, one past the first hit at 0: neither refused search moved it or
  // showed a message.
  EXPECT_EQ(ProgramSearchState().position, 1);
  EXPECT_TRUE(script.boxes().empty());
}

TEST_F(SearchCommandTest, AnEmptyTextIsReportedAndKeepsThePosition) {
  ProgramSearchState().text = "oil";
  ProgramSearchState().recordIndex = 1;
  ProgramSearchState().position = 2;
  Answer("");
  script.answer(kNoSearchText, "INFORMATION", platform::Answer::Ok);
  EXPECT_EQ(FromSpread(), std::nullopt);
  EXPECT_EQ(Next(), std::nullopt);
  EXPECT_EQ(SearchFromTableOfContents(nullptr, book), std::nullopt);
  ASSERT_EQ(script.boxes().size(), 3u);
  for (const auto& box : script.boxes()) EXPECT_EQ(box.text, kNoSearchText);
  // Even the search from the table of contents leaves the position alone, because an empty text is
  // turned down before anything starts.
  EXPECT_EQ(ProgramSearchState().recordIndex, 1);
  EXPECT_EQ(ProgramSearchState().position, 2);
}

TEST_F(SearchCommandTest, AHiddenEntryIsNeverFound) {
  HiddenList hidden;
  // The predicate picks the entries that remain, so the one dated 1999/01/01, which holds "soil",
  // is hidden.
  hidden.hide(book, [](const BookRecord& r) { return r.field(0) != "1999/01/01"; });
  Answer("soil");
  EXPECT_EQ(SearchFromTableOfContents(nullptr, book), std::nullopt);
  ExpectEndMessages(1);
  hidden.returnAll(book);
  // Record 2 again: the returned entry is back at its old place.
  EXPECT_EQ(Where(SearchFromTableOfContents(nullptr, book)), (Hit{2, 1, 0}));
}

TEST(SearchHit, NamesTheSpreadAndPageOfItsEntry) {
  // A spread shows two entries and starts at an even index: entry 7 is on the spread starting at
  // 6, on page 1, and entry 6 is on page 0 of the same spread.
  EXPECT_EQ((SearchHit{7, 0, 0, 1}).spreadFirstIndex(), 6);
  EXPECT_EQ((SearchHit{7, 0, 0, 1}).page(), 1);
  EXPECT_EQ((SearchHit{6, 0, 0, 1}).spreadFirstIndex(), 6);
  EXPECT_EQ((SearchHit{6, 0, 0, 1}).page(), 0);
}

}  // namespace
}  // namespace core
