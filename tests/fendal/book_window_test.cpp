// The expense book's window: its creation, the popup of a summary button, Delete Record and Load.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/expense_record.h"
#include "core/search.h"
#include "fendal/record_popup.h"
#include "platform/testing/file_faults.h"
#include "platform/ui/popup_menu.h"
#include "reports/summary/summary_window.h"
#include "tests/fendal/book_fixture.h"

namespace fendal::testing {
namespace {

namespace command = core::command;

// Ids run on from this button in the order of the entries shown: thirty to a spread, so
// kFirstButton + 29 is the last one on it.
constexpr int kFirstButton = core::kFirstSummaryButton;

using platform::Answer;
using platform::PopupMenu;

constexpr const char* kConfirm = "Are you sure that you want to Delete the item?";

// Flattens a menu to text so that a test can compare it as a list. The lines of a submenu come
// right after the item that opens it, indented by two spaces. Only the outer items get the
// "(disabled)" mark; a disabled submenu line would look like an enabled one.
std::vector<std::string> Lines(const PopupMenu& menu) {
  std::vector<std::string> lines;
  for (const PopupMenu::Item& item : menu.items()) {
    lines.push_back(item.text + (item.enabled ? "" : " (disabled)"));
    if (item.submenu) {
      for (const PopupMenu::Item& line : item.submenu->items()) lines.push_back("  " + line.text);
    }
  }
  return lines;
}

int DifferingPixels(const platform::Bitmap& a, const platform::Bitmap& b) {
  int differing = 0;
  for (int y = 0; y < a.pixelSize().height; ++y) {
    for (int x = 0; x < a.pixelSize().width; ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  }
  return differing;
}

// The summary disables the book window while it is open. What looks the same disabled is not
// drawn again, so the screen must show what a fresh picture of the window shows, both ways.
TEST(BookWindow, TheScreenShowsTheWindowAsDrawnWhenItIsDisabledAndEnabled) {
  BookFixture book(40);
  App().processEvents();
  const platform::Bitmap enabled = platform::testing::Snapshot(book.window(), platform::kNoControl);
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    book.window().enable(on);
    App().processEvents();
    const platform::Bitmap drawn = platform::testing::Snapshot(book.window(), platform::kNoControl);
    const platform::Bitmap shown = platform::testing::OnScreen(book.window());
    ASSERT_EQ(shown.pixelSize(), drawn.pixelSize());
    EXPECT_EQ(DifferingPixels(shown, drawn), 0);
    // Disabled, the labels and command buttons are greyed and the focus frame has gone.
    if (!on) {
      EXPECT_GT(DifferingPixels(drawn, enabled), 0);
    }
  }
}

TEST(BookWindow, CreationResetsTheSearchState) {
  // Each member is given a value other than its start value before the window exists, so a pass
  // can come only from creating the window.
  core::ProgramSearchState() = {"oil", core::SearchScope::NoteHeader, 2, 1, 3};
  BookFixture book(3);
  const core::SearchState& state = core::ProgramSearchState();
  EXPECT_EQ(state.text, "");
  EXPECT_EQ(state.scope, core::SearchScope::AllFields);
  // The three numbers add up to 6 before the window is made, so one of them left as it was shows
  // in the sum.
  EXPECT_EQ(state.recordIndex + state.fieldIndex + state.position, 0);
}

// A large book shows its first spread before the rest of it is read; the rest comes in after the
// first picture, or before a key, a press with no input event (a screen reader's) or a close that
// comes first, so that none finds the book in part.
TEST(BookWindow, ALargeBooksFirstSpreadComesFirstAndNothingFindsTheBookInPart) {
  // Past the size from which a book is opened in part. The Key case also needs it not to be a
  // multiple of 30, since it works out where a part-filled last spread starts.
  constexpr int kEntries = core::DataFile::kOpeningFirstFrom + 40;
  enum class Next { Paint, Key, Press, Close };
  // The rest of a book is read only once, so each event gets a book of its own.
  for (Next next : {Next::Paint, Next::Key, Next::Press, Next::Close}) {
    SCOPED_TRACE(static_cast<int>(next));
    BookFixture book(kEntries);
    core::DataFile& data = book.window().dataFile();
    ASSERT_TRUE(data.openingOnly());
    // The thirtieth button is filled while the book is still in part: the opening part covers the
    // whole first spread.
    EXPECT_EQ(book.date(kFirstButton + 29), EntryDate(29));
    EXPECT_EQ(book.pageLabels(), "   1|   2");
    // Page Down must be usable already, although the entries it leads to may not have been read
    // yet.
    EXPECT_TRUE(book.window().isControlEnabled(command::PageDown));
    switch (next) {
      // The loop is bounded, so a book that is never completed fails the checks below instead of
      // hanging the test.
      case Next::Paint:
        // The first picture, then the rest in the passes of the event loop that follow it.
        for (int pass = 0; pass < 10 && data.openingOnly(); ++pass) App().processEvents();
        EXPECT_FALSE(data.openingOnly());
        EXPECT_EQ(data.count(), kEntries);
        break;
      case Next::Key:
        book.window().pressKey({platform::key::PageDown, platform::Ctrl});  // the last spread
        EXPECT_FALSE(data.openingOnly());
        // The last spread starts at the largest multiple of 30 below the count. With 340 entries,
        // say, 340 % 30 is 10 and the first button shows entry 330.
        EXPECT_EQ(book.date(kFirstButton), EntryDate(kEntries - kEntries % 30));
        break;
      case Next::Press:  // a command of the program's own window, not of the book window's
        book.window().click(kSummaryCommand);
        EXPECT_FALSE(data.openingOnly());
        ASSERT_NE(book.window().summaryWindow(), nullptr);
        book.window().summaryWindow()->click(platform::kOk);
        break;
      case Next::Close: {
        ASSERT_TRUE(book.window().closeBook(core::Closing::Attended));
        // A second DataFile reads the file back from disk, which shows that closing wrote the
        // whole book and not just the part read at opening.
        core::DataFile saved(kBookKind, 1);
        EXPECT_EQ(saved.load(), core::LoadOutcome::Loaded);
        EXPECT_EQ(saved.count(), kEntries);
        break;
      }
    }
  }
}

// The record ends after its sixth field, the total, so the odometer is absent, while the header is
// present but empty. Both must come out as a bare label. The third field, the description, has no
// line in the quick view.
TEST(RecordPopup, QuickViewShowsTheEntryAndAbsentFieldsLeaveTheirLabel) {
  core::BookRecord record;
  for (const char* field : {"1998/02/14", "", "Oil change", "Oil", "35.50", "1,234.00"}) {
    record.appendField(field);
  }
  const std::vector<std::string> expected = {
      "Quick Record View", "  Date: 14/02/1998", "  Header: ",   "  Category: Oil", "  Cost: 35.50",
      "  Total: 1,234.00", "  Odometer: ",       "Print Record", "Delete Record",   "Help"};
  EXPECT_EQ(Lines(RecordPopup(record, core::DateFormat::DayMonthYear)), expected);
}

// With 31 entries the second spread holds one, on its first button; the button after it is empty.
TEST(SummaryPopup, OpensOnAShownEntryOnly) {
  BookFixture book(31);
  book.window().click(command::PageDown);
  std::vector<std::string> shown;
  book.script().onPopupMenu([&](const PopupMenu& menu) {
    shown = Lines(menu);
    return 0;
  });
  book.rightClick(kFirstButton);
  // Ten lines: the quick view and its six fields, then Print Record, Delete Record and Help.
  ASSERT_EQ(shown.size(), 10u);
  EXPECT_EQ(shown[1], "  Date: " + EntryDate(30));
  // Dates count entries from 0 and headers from 1, so EntryDate(30) and "Entry 31" belong to the
  // same entry.
  EXPECT_EQ(shown[2], "  Header: Entry 31");
  // Emptied so that the lines of the first popup cannot pass for a second one.
  shown.clear();
  // An empty button has no popup.
  book.rightClick(kFirstButton + 1);
  EXPECT_TRUE(shown.empty());
}

TEST(SummaryPopup, HelpShowsTheSummaryButtonsHelp) {
  BookFixture book(2);
  // What the handler returns is the command chosen from the menu; 0, as in the test above, chooses
  // nothing.
  book.script().onPopupMenu([](const PopupMenu&) { return kPopupHelp; });
  book.script().onDialog("160", [](platform::Dialog& d) { d.click(1); });
  book.rightClick(kFirstButton + 1);
  EXPECT_EQ(book.script().dialogsRun(), std::vector<std::string>{"160"});
}

// The first members say how to reach the entry: the size of the book, how often to page down, the
// button to right-click and the answer to the question. The last three are what must hold
// afterwards.
struct DeleteCase {
  const char* name;
  int entries;
  int pageDowns;
  int button;
  Answer answer;
  int countAfter;
  std::string labelsAfter;
  std::string firstDateAfter;
};

class DeleteRecord : public ::testing::TestWithParam<DeleteCase> {};

// The right-click runs the whole path: the scripted menu picks Delete Record, the question gets
// the case's answer, and the book and the shown spread are checked after that. Menu and answer
// must be scripted before the click, as both are used during it.
TEST_P(DeleteRecord, AsksThenDeletesAndTheTotalsFollow) {
  const DeleteCase& c = GetParam();
  BookFixture book(c.entries);
  for (int n = 0; n < c.pageDowns; ++n) book.window().click(command::PageDown);
  book.script().onPopupMenu([](const PopupMenu&) { return kDeleteRecord; });
  book.script().answer(kConfirm, "CONFIRM", c.answer);
  book.rightClick(c.button);
  ASSERT_EQ(book.script().boxes().size(), 1u);
  EXPECT_EQ(book.script().boxes()[0].icon, platform::Icon::Question);
  core::DataFile& data = book.window().dataFile();
  EXPECT_EQ(data.count(), c.countAfter);
  EXPECT_EQ(book.pageLabels(), c.labelsAfter);
  EXPECT_EQ(book.date(kFirstButton), c.firstDateAfter);
  // Costs are 1.00, 1.01, ...: the last total is their sum.
  int cents = 0;
  // The expected total is summed in whole cents, so no rounding can creep in. Deleting the first
  // of 31 entries leaves 1.01 to 1.30, which is 3465 cents or "34.65". The parsing relies on costs
  // with two decimals and no thousands comma.
  for (int i = 0; i < data.count(); ++i) {
    const std::string& cost = data.recordAt(i).field(core::kExpenseCost);
    cents += std::stoi(cost.substr(0, cost.find('.'))) * 100 +
             std::stoi(cost.substr(cost.find('.') + 1));
  }
  const std::string total = data.recordAt(data.count() - 1).field(core::kExpenseTotal);
  char expected[32];
  std::snprintf(expected, sizeof expected, "%d.%02d", cents / 100, cents % 100);
  EXPECT_EQ(total, expected);
}

// A spread holds 30 entries. Of 31, the last stands alone on pages 3 and 4; once it is deleted
// that spread is empty and the window goes back to pages 1 and 2. Of 32, deleting entry 30 moves
// entry 31 into its place, so pages 3 and 4 stay.
INSTANTIATE_TEST_SUITE_P(
    Popup, DeleteRecord,
    ::testing::Values(DeleteCase{"NoKeepsTheEntry", 31, 0, kFirstButton + 1, Answer::No, 31,
                                 "   1|   2", EntryDate(0)},
                      DeleteCase{"FirstEntry", 31, 0, kFirstButton, Answer::Yes, 30, "   1|   2",
                                 EntryDate(1)},
                      DeleteCase{"OnlyEntryOfTheLastSpreadGoesBack", 31, 1, kFirstButton,
                                 Answer::Yes, 30, "   1|   2", EntryDate(0)},
                      DeleteCase{"FirstOfTwoOnTheLastSpreadStays", 32, 1, kFirstButton, Answer::Yes,
                                 31, "   3|   4", EntryDate(31)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Load, OpensTheChosenBookAndNamesItInTheCaption) {
  BookFixture book(31);
  book.window().click(command::PageDown);
  book.script().cancelFileDialog();
  book.window().click(command::Load);
  EXPECT_EQ(book.window().dataFile().count(), 31);
  // Cancelling keeps the spread that was shown as well as the book.
  EXPECT_EQ(book.pageLabels(), "   3|   4");

  book.script().answer("Cannot open the data file!\rA new file will be created.", "WARNING",
                       Answer::Ok);
  book.script().chooseFile(book.folder().file("other.dat"));
  book.window().click(command::Load);
  // The cancelled dialog counts too, so the second one is at index 1.
  ASSERT_EQ(book.script().fileDialogs().size(), 2u);
  EXPECT_EQ(book.script().fileDialogs()[1].pattern, "*.dat");
  EXPECT_EQ(book.window().dataFile().count(), 0);
  EXPECT_EQ(book.pageLabels(), "   1|   2");
  // The caption has the name in capitals, although it was chosen in small letters.
  EXPECT_EQ(book.frame().caption(), "Fendal - " + book.folder().file("OTHER.DAT"));
  // The book left was saved first.
  EXPECT_TRUE(book.folder().exists("DATA.$$$"));
}

// A folder whose name is not ASCII: the book there opens, and the caption shows its path as text.
TEST(Load, ABookInAFolderNamedOutsideAsciiOpensAndIsNamedInTheCaption) {
  BookFixture book(3);
  const std::string folder =
      "B\xC3\xBC"
      "cher & Caf\xC3\xA9";  // the system's UTF-8
  std::filesystem::create_directory(book.folder().path() / folder);
  std::filesystem::copy_file(book.folder().path() / "DATA.dat",
                             book.folder().path() / folder / "other.dat");
  book.script().chooseFile(book.folder().file(folder + "/other.dat"));
  book.window().click(command::Load);
  EXPECT_EQ(book.window().dataFile().count(), 3);
  EXPECT_EQ(book.frame().caption(), "Fendal - " + book.folder().file("B\xFC"
                                                                     "cher & Caf\xE9/OTHER.DAT"));
  book.frame().close();
  EXPECT_TRUE(book.folder().exists(folder + "/other.$$$"));
}

// A name that does not exist creates a new, empty book under it, with the book's extension.
TEST(Load, ANewNameCreatesAnEmptyBook) {
  BookFixture book(3);
  book.script().answer("Cannot open the data file!\rA new file will be created.", "WARNING",
                       Answer::Ok);
  book.script().chooseFile(book.folder().file("newbook"));
  book.window().click(command::Load);
  EXPECT_EQ(book.window().dataFile().count(), 0);
  EXPECT_EQ(book.frame().caption(), "Fendal - " + book.folder().file("NEWBOOK.DAT"));
  // The file is looked for after the close, which saves the book even though it has no entries.
  book.frame().close();
  EXPECT_TRUE(book.folder().exists("NEWBOOK.DAT"));
}

// Load saves the open book before it turns to the chosen one. When that save fails, it stops
// there: the count and the caption are still those of the old book.
TEST(Load, ABookThatCannotBeSavedStaysOpen) {
  BookFixture book(3);
  const std::string caption = book.frame().caption();
  book.script().chooseFile(book.folder().file("other.dat"));
  book.script().answer("Error Saving data to a file!", "ERROR", Answer::Ok);
  // Set only now, after the fixture has written its own book; earlier, the failing write could
  // have been one of the fixture's.
  platform::testing::FailNthWrite(1);
  book.window().click(command::Load);
  // The fault is not tied to the fixture, so it is cleared here to keep it out of later writes and
  // tests.
  platform::testing::ClearFileFaults();
  EXPECT_EQ(book.window().dataFile().count(), 3);
  EXPECT_EQ(book.frame().caption(), caption);
}

}  // namespace
}  // namespace fendal::testing
