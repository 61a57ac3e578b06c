// The frame with the detail spread inside it: one window on the desktop, and closing it from the
// window manager while an entry is open.
#include <gtest/gtest.h>

#include "aids/register_category.h"
#include "core/data_file_messages.h"
#include "core/expense_record.h"
#include "fendal/detail_dialog.h"
#include "fendal/expense_record_page.h"
#include "platform/testing/testing.h"
#include "tests/fendal/book_fixture.h"

namespace fendal::testing {
namespace {

using platform::Answer;
using Captions = std::vector<std::string>;

constexpr int kFirstButton = core::kFirstSummaryButton;

TEST(FrameWithSpread, TheSpreadRunsInsideTheFrameWhichKeepsItsCaption) {
  BookFixture book(2);
  const Captions frameOnly{"Fendal - " + book.folder().file("DATA.dat")};
  ASSERT_EQ(platform::testing::VisibleWindowCaptions(), frameOnly);
  std::vector<const platform::Dialog*> spreads;
  for (int opening = 0; opening < 2; ++opening) {
    book.script().onDialog("DETAIL_DLG", [&](platform::Dialog& spread) {
      spreads.push_back(&spread);
      EXPECT_EQ(platform::testing::VisibleWindowCaptions(), frameOnly);
      EXPECT_TRUE(spread.isVisible());
      EXPECT_FALSE(book.window().isVisible());
      const platform::Rect inside = spread.screenRect();
      EXPECT_EQ(inside.left, book.window().screenRect().left);
      EXPECT_EQ(inside.top, book.window().screenRect().top);
      spread.click(core::spread::TableOfContents);
    });
    book.window().click(kFirstButton + opening);
    EXPECT_EQ(platform::testing::VisibleWindowCaptions(), frameOnly);
    EXPECT_TRUE(book.window().isVisible());
  }
  // The second opening reuses the spread of the first, with its controls.
  ASSERT_EQ(spreads.size(), 2u);
  EXPECT_EQ(spreads[0], spreads[1]);
}

// A close from the window manager while the spread shows an incomplete entry asks the leave-page
// question first; "No" keeps the spread and the program open, "Yes" closes both, saving the book.
TEST(FrameWithSpread, ACloseFromTheWindowManagerAsksTheLeavePageQuestionThenSaves) {
  for (Answer answer : {Answer::No, Answer::Yes}) {
    BookFixture book(2);
    book.script().answer(kIncompleteEntryQuestion, "WARNING", answer);
    book.script().onDialog("DETAIL_DLG", [&](platform::Dialog& spread) {
      spread.setText(detail::RightHeader, "Changed");
      spread.setText(aids::kLeftCategoryField, "");  // the left entry loses its category
      platform::testing::CloseFromWindowManager(spread);
      EXPECT_EQ(book.script().boxes().size(), 1u);
      if (answer == Answer::No) {
        EXPECT_TRUE(spread.isVisible());
        spread.end(platform::kCancel);
      }
    });
    book.window().click(kFirstButton);
    EXPECT_EQ(book.frame().isClosed(), answer == Answer::Yes);
    if (answer == Answer::No) continue;
    core::DataFile saved(kBookKind, 1);
    ASSERT_EQ(saved.load(), core::LoadOutcome::Loaded);
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved.recordAt(0).field(core::kExpenseHeader), "Changed");
  }
}

}  // namespace
}  // namespace fendal::testing
