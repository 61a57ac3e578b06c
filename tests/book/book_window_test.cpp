// The book window's own steps, on a book window of its own: Delete Record takes the table of
// contents back a spread when it deletes the only entry of the last one and recomputes the
// totals, and Print Record prints one entry while the next Print prints the book again.
#include "book/book_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "book/book_frame.h"
#include "book/detail_spread.h"
#include "book/toc_page.h"
#include "core/data_file_messages.h"
#include "platform/testing/testing.h"
#include "platform/ui/application.h"
#include "tests/support/hex.h"

namespace core {
namespace {

using platform::Answer;
using platform::ControlKind;

constexpr const char* kConfirmDelete = "Are you sure that you want to Delete the item?";

platform::Application& App() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static auto* app = new platform::Application("BookTest");
  return *app;
}

// The table of contents: two pages of summary buttons, their frames and labels, and the spine.
platform::DialogTemplate BookTemplate() {
  platform::DialogTemplate t;
  t.name = "BOOK";
  t.cx = 300;
  t.cy = 200;
  auto& c = t.controls;
  for (int k = 0; k < kSummaryButtons; ++k) {
    const int page = k / kSummaryButtonsPerPage;
    const int row = k % kSummaryButtonsPerPage;
    c.push_back({kFirstSummaryButton + k, ControlKind::Custom, "", 10 + 150 * page, 10 + 10 * row,
                 130, 9, 0});
  }
  c.push_back({kLeftPageLabel, ControlKind::Static, "", 10, 165, 20, 8, 0});
  c.push_back({kRightPageLabel, ControlKind::Static, "", 160, 165, 20, 8, 0});
  c.push_back({kSpine, ControlKind::Custom, "", 140, 5, 10, 170, platform::style::NoTabStop});
  c.push_back({kLeftPage, ControlKind::Frame, "", 5, 5, 135, 170, 0});
  c.push_back({kRightPage, ControlKind::Frame, "", 150, 5, 135, 170, 0});
  return t;
}

// A book window over a book of one field, which counts its recomputed totals and keeps what it
// was asked to print.
class TestBookWindow : public BookWindow {
 public:
  TestBookWindow() : BookWindow(BookTemplate(), "Test", "test.hlp", aids::FilterBook::Expense) {}
  int recomputed = 0;
  // Per print: the entry printed alone, or null for the book.
  std::vector<const BookRecord*> printed;

 protected:
  std::unique_ptr<TocPage> createTableOfContents() override { return createTocPage({{0, 65}}); }
  std::unique_ptr<DataFile> setUpBook() override {
    return std::make_unique<DataFile>("Test Book", kFieldsPerButton);
  }
  platform::DialogTemplate aboutTemplate() const override { return {}; }
  std::unique_ptr<DetailSpread> createDetailSpread(int) override { return nullptr; }
  platform::PopupMenu recordPopup(const BookRecord&) const override { return {}; }
  void recomputeTotals() override { ++recomputed; }
  void printEntries(const BookRecord* only) override { printed.push_back(only); }
};

// The window in its frame on a book of `entries` entries, one a day.
class BookWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    script_.answer(data_file_messages::kCannotOpen, "WARNING", Answer::Ok);
    auto window = std::make_unique<TestBookWindow>();
    window_ = window.get();
    ASSERT_TRUE(frame_.create(std::move(window)));
  }
  void TearDown() override { frame_.close(); }

  void fill(int entries) {
    for (int i = 0; i < entries; ++i) {
      auto entry = std::make_unique<BookRecord>(1);
      entry->appendField("1998/01/" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1));
      window_->dataFile().addRecord(std::move(entry));
    }
    window_->showTableOfContents();
  }

  testsupport::TempFolder folder_;
  platform::testing::Script script_;
  BookFrame frame_{"Test"};
  TestBookWindow* window_ = nullptr;
};

TEST_F(BookWindowTest, DeletingTheOnlyEntryOfTheLastSpreadGoesBackASpread) {
  const struct {
    const char* name;
    int first;
    int index;
    Answer answer;
    int firstAfter;
    int countAfter;
    int recomputed;
  } cases[] = {
      {"the only entry of the last spread", kRecordsPerSpread, kRecordsPerSpread, Answer::Yes, 0,
       kRecordsPerSpread, 1},
      {"an entry of a full spread", 0, 3, Answer::Yes, 0, kRecordsPerSpread, 1},
      {"No keeps it", kRecordsPerSpread, kRecordsPerSpread, Answer::No, kRecordsPerSpread,
       kRecordsPerSpread + 1, 0},
  };
  for (const auto& c : cases) script_.answer(kConfirmDelete, "CONFIRM", c.answer);  // in turn
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    window_->dataFile().records().clear();
    fill(kRecordsPerSpread + 1);
    window_->recomputed = 0;
    window_->setFirstIndex(c.first);
    window_->deleteRecord(c.index);
    EXPECT_EQ(window_->firstIndex(), c.firstAfter);
    EXPECT_EQ(window_->dataFile().count(), c.countAfter);
    EXPECT_EQ(window_->recomputed, c.recomputed);
  }
}

TEST_F(BookWindowTest, PrintRecordPrintsOneEntryAndTheNextPrintTheBook) {
  fill(3);
  window_->printRecord(1);
  window_->printBook();
  EXPECT_EQ(window_->printed,
            (std::vector<const BookRecord*>{&window_->dataFile().recordAt(1), nullptr}));
}

}  // namespace
}  // namespace core
