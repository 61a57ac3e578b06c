// The detail spread's own steps, on a spread of two fields a page (a date and an amount): what a
// delete does to the book and its totals, which stores recompute the totals, and Record.
#include "book/detail_spread.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "core/data_file_messages.h"
#include "platform/testing/testing.h"
#include "platform/ui/application.h"
#include "platform/ui/dialog.h"
#include "tests/support/hex.h"

namespace core {
namespace {

using platform::Answer;
using platform::ControlKind;
using platform::Dialog;

constexpr int kLeftDate = 1001;
constexpr int kRightDate = 1002;
constexpr int kLeftAmount = 1003;
constexpr int kRightAmount = 1004;
constexpr int kToolBarFrame = 1005;
constexpr int kAmountField = 1;
constexpr const char* kConfirmDelete = "Are you sure that you want to Delete the item?";

platform::Application& App() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static auto* app = new platform::Application("BookTest");
  return *app;
}

platform::DialogTemplate SpreadTemplate() {
  platform::DialogTemplate t;
  t.name = "SPREAD";
  t.cx = 300;
  t.cy = 120;
  auto& c = t.controls;
  c.push_back({kLeftDate, ControlKind::Edit, "", 10, 10, 60, 12, 0});
  c.push_back({kLeftAmount, ControlKind::Edit, "", 10, 30, 60, 12, 0});
  c.push_back({kRightDate, ControlKind::Edit, "", 160, 10, 60, 12, 0});
  c.push_back({kRightAmount, ControlKind::Edit, "", 160, 30, 60, 12, 0});
  c.push_back({kLeftPageLabel, ControlKind::Static, "", 10, 50, 20, 8, 0});
  c.push_back({kRightPageLabel, ControlKind::Static, "", 160, 50, 20, 8, 0});
  for (int id : {spread::DeleteLeft, spread::DeleteRight, spread::Record, spread::TableOfContents,
                 command::First}) {
    c.push_back({id, ControlKind::PushButton, "", 10 + 40 * (id % 7), 70, 36, 14, 0});
  }
  c.push_back({kSpine, ControlKind::Custom, "", 140, 5, 10, 60, platform::style::NoTabStop});
  c.push_back({kLeftPage, ControlKind::Frame, "", 5, 5, 135, 60, 0});
  c.push_back({kRightPage, ControlKind::Frame, "", 150, 5, 135, 60, 0});
  c.push_back({kToolBarFrame, ControlKind::Frame, "", 5, 68, 290, 18, 0});
  return t;
}

// A spread whose entry passes its check with a date, and that counts its recomputed totals.
class CountingSpread : public DetailSpread {
 public:
  CountingSpread(DataFile& dataFile, int index)
      : DetailSpread(SpreadTemplate(),
                     {{kLeftDate, kRightDate, FieldKind::Date},
                      {kLeftAmount, kRightAmount, FieldKind::Amount}},
                     dataFile, index, kAmountField, "Incomplete?") {}
  int recomputed = 0;

 protected:
  bool recordCheck(const BookRecord& record) const override { return !record.field(0).empty(); }
  void recomputeTotals() override { ++recomputed; }
  PageLook look() const override { return {{}, kToolBarFrame, 1, 0, {}}; }
  int helpNumberOf(int id) const override { return id; }
};

// A book of three entries in a fresh folder, so that both pages show one after a delete, and its
// spread run on the first.
class SpreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    script_.answer(data_file_messages::kCannotOpen, "WARNING", Answer::Ok);
    (void)book_.load();
    for (const char* date : {"1998/01/01", "1998/02/01", "1998/04/01"}) {
      auto entry = std::make_unique<BookRecord>(2);
      entry->appendField(date);
      entry->appendField("10.00");
      book_.addRecord(std::move(entry));
    }
  }

  // Runs the spread on the first entry; `work` drives it, and it ends at the table of contents.
  int run(const std::function<void(Dialog&, CountingSpread&)>& work) {
    CountingSpread spread(book_, 0);
    script_.onDialog("SPREAD", [&](Dialog& d) {
      work(d, spread);
      d.click(spread::TableOfContents);
    });
    spread.runModal(nullptr);
    return spread.recomputed;
  }

  testsupport::TempFolder folder_;
  platform::testing::Script script_;
  DataFile book_{"Test Book", 2};
};

TEST_F(SpreadTest, ADeleteTakesTheEntryOutAndRecomputesTheTotalsAndNoKeepsBoth) {
  const struct {
    Answer answer;
    int deleted;
    int recomputed;
  } cases[] = {{Answer::Yes, 1, 1}, {Answer::No, 0, 0}};
  for (const auto& c : cases) script_.answer(kConfirmDelete, "CONFIRM", c.answer);  // in turn
  for (const auto& c : cases) {
    const int before = book_.count();
    const int recomputed = run([](Dialog& d, CountingSpread&) { d.click(spread::DeleteLeft); });
    EXPECT_EQ(book_.count(), before - c.deleted);
    EXPECT_EQ(recomputed, c.recomputed);
  }
}

TEST_F(SpreadTest, OnlyAStoreThatChangedAnAmountRecomputesTheTotals) {
  const struct {
    int control;
    const char* text;
    int recomputed;
  } cases[] = {{kLeftAmount, "15.00", 1}, {kRightAmount, "15.00", 1}, {kLeftDate, "1998/01/02", 0}};
  for (const auto& c : cases) {
    int afterStore = -1;
    run([&](Dialog& d, CountingSpread& spread) {
      d.setText(c.control, c.text);
      d.click(command::First);  // a page turn stores the page
      afterStore = spread.recomputed;
    });
    EXPECT_EQ(afterStore, c.recomputed) << c.text;
  }
}

TEST_F(SpreadTest, RecordStoresThePageAndRecomputesEvenUnchanged) {
  int afterRecord = -1;
  const int beepsBefore = script_.beeps();
  run([&](Dialog& d, CountingSpread& spread) {
    d.setText(kLeftDate, "1998/03/01");
    d.click(spread::Record);
    afterRecord = spread.recomputed;
  });
  EXPECT_EQ(afterRecord, 1);
  EXPECT_EQ(script_.beeps() - beepsBefore, 2);
  EXPECT_EQ(book_.recordAt(1).field(0), "1998/03/01");
}

}  // namespace
}  // namespace core
