// The expense book from start to exit on a book of 31 entries: paged, an entry deleted from its
// popup, the options and colours changed, left with Exit; the files it leaves, byte for byte.
#include <gtest/gtest.h>

#include "aids/colors_dialog.h"
#include "fendal/expense_options_dialog.h"
#include "fendal/record_popup.h"
#include "tests/fendal/book_fixture.h"

namespace fendal::testing {
namespace {

namespace command = core::command;

constexpr int kFirstButton = core::kFirstSummaryButton;

using platform::Answer;
using testsupport::ToHex;

// The book as the program writes it back: loaded, so in the layout with the reserved block first.
std::string SavedBook(int entries) {
  testsupport::TempFolder folder;
  WriteBook(entries);
  core::DataFile book(kBookKind, 1);
  (void)book.load();  // a fresh folder: a new book
  EXPECT_EQ(book.save(), core::SaveOutcome::Saved);
  return folder.read("DATA.dat");
}

TEST(FendalEndToEnd, PagedDeletedConfiguredAndLeft) {
  // The 30 entries left, in a collection whose limit stays 31: deleting never lowers it.
  std::string expectedBook = SavedBook(30);
  ASSERT_EQ(ToHex(expectedBook.substr(32, 4)), "1E 00 1E 00");
  expectedBook.replace(34, 2, testsupport::Hex("1F 00"));
  std::string original;
  {
    BookFixture book(31);
    original = book.folder().read("DATA.dat");
    FendalBookWindow& window = book.window();
    EXPECT_EQ(book.frame().caption(), "Fendal - " + book.folder().file("DATA.dat"));

    window.pressKey({platform::key::PageDown});
    EXPECT_EQ(book.pageLabels(), "   3|   4");
    window.pressKey({platform::key::PageUp, platform::Ctrl});
    EXPECT_EQ(book.pageLabels(), "   1|   2");
    window.click(command::Last);

    // The only entry of the last spread goes; the first spread comes back.
    book.script().onPopupMenu([](const platform::PopupMenu&) { return kDeleteRecord; });
    book.script().answer("Are you sure that you want to Delete the item?", "CONFIRM", Answer::Yes);
    book.rightClick(kFirstButton);
    EXPECT_EQ(book.pageLabels(), "   1|   2");
    EXPECT_EQ(window.dataFile().count(), 30);

    // Day/month/year dates and red summary buttons, at once.
    book.script().onDialog("COLORS_DLG", [](platform::Dialog& d) {
      d.chooseIndex(aids::kElementList, 1);  // summary button background
      d.chooseIndex(aids::kColorList, 5);    // red
      d.click(platform::kOk);
    });
    book.script().onDialog("OPTIONS_DLG", [](platform::Dialog& d) {
      d.click(OptionButton(kDayMonthYear));
      d.click(aids::kSetColors);
      d.click(platform::kOk);
    });
    window.click(kOptionsCommand);
    EXPECT_EQ(book.date(kFirstButton), "01/01/1998");
    EXPECT_EQ(book.button(kFirstButton).colours().back, (platform::Color{255, 0, 0}));

    window.click(command::Exit);
    EXPECT_TRUE(book.frame().isClosed());
    EXPECT_FALSE(window.hasBook());
    EXPECT_EQ(book.script().boxes().size(), 1u);

    const testsupport::TempFolder& folder = book.folder();
    EXPECT_EQ(folder.read("DATA.dat"), expectedBook);
    EXPECT_EQ(ToHex(folder.read("DATA.dat").substr(0, 2)), "12 94");
    EXPECT_EQ(folder.read("DATA.$$$"), original);
    // The categories of the book, read at start and written back at exit.
    EXPECT_EQ(ToHex(folder.read("car.cat")),
              "02 00 02 00 01 00 04 00 46 75 65 6C 03 00 4F 69 6C 00");
    EXPECT_EQ(ToHex(folder.read("CAR.opt")), "00 00 01 00 00 00 00 00 00 00 01 00 00 00");
    EXPECT_EQ(ToHex(folder.read("color.lst")),
              "0F 00 00 00 05 00 00 00 0F 00 00 00 03 00 00 00 01 00 00 00 01 00 00 00 "
              "01 00 00 00 0F 00 00 00 02 00 00 00 0F 00 00 00 00 00 00 00 0F 00 00 00 "
              "03 00 00 00 0C 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00");
    EXPECT_FALSE(folder.exists("color_t.lst"));
  }
}

}  // namespace
}  // namespace fendal::testing
