/*
 * Runs the options dialog from scripted steps and checks the options block, the current date
 * format and the changes it reports to its caller. Run registers the steps before it opens the
 * dialog, and a test that goes on to the colours dialog registers that handler first as well. The
 * options are taken on OK only, while colours accepted in the inner dialog take effect at once.
 */
#include "aids/options_dialog.h"

#include <gtest/gtest.h>

#include "aids/color_scheme.h"
#include "aids/options.h"
#include "platform/dialog.h"
#include "platform/testing.h"
#include "tests/support/hex.h"

namespace {

using core::DateFormat;
using platform::Dialog;
using platform::testing::Script;

class OptionsDialog : public ::testing::Test {
 protected:
  // Runs the options dialog with `work` done in it.
  aids::OptionsChanges Run(std::function<void(Dialog&)> work) {
    script_.onDialog("OPTIONS_DLG", std::move(work));
    return aids::RunOptionsDialog(nullptr);
  }

  testsupport::TempFolder folder_;
  Script script_;
};

TEST_F(OptionsDialog, ShowsTheBlockAndOkTakesTheChoice) {
  const auto changes = Run([](Dialog& d) {
    EXPECT_EQ(d.check(102), platform::kChecked);
    EXPECT_EQ(d.check(105), platform::kChecked);
    // A sum of zero says that none of the other five is checked.
    EXPECT_EQ(d.check(101) + d.check(103) + d.check(104) + d.check(106) + d.check(107), 0);
    // The buttons form two groups, so each of these clicks releases the button checked before in
    // its own group.
    d.click(104);
    d.click(107);
    EXPECT_EQ(d.check(102), platform::kUnchecked);
    EXPECT_EQ(d.check(105), platform::kUnchecked);
    d.click(platform::kOk);
  });
  EXPECT_TRUE(changes.dateFormat);
  EXPECT_FALSE(changes.colors);
  EXPECT_EQ(aids::CurrentDateFormat(), DateFormat::DayMonthYear);
  EXPECT_EQ(aids::TheOptions().words, (std::array<std::uint16_t, 7>{0, 0, 0, 1, 0, 1, 0}));
  EXPECT_EQ(aids::ModemPortName(aids::TheOptions()), "COM4");
}

TEST_F(OptionsDialog, CancelKeepsTheBlockAndTheFormat) {
  const auto changes = Run([](Dialog& d) {
    d.click(101);
    d.click(106);
    d.click(platform::kCancel);
  });
  EXPECT_FALSE(changes.dateFormat);
  EXPECT_EQ(aids::CurrentDateFormat(), DateFormat::YearMonthDay);
  // The block is still equal to a newly made one.
  EXPECT_EQ(aids::TheOptions(), aids::ExpenseBookOptions{});
}

TEST_F(OptionsDialog, OkWithTheSameFormatChangesNothing) {
  const auto changes = Run([](Dialog& d) {
    d.click(103);
    d.click(platform::kOk);
  });
  // Reports a change of format only; the port chosen with 103 is taken all the same.
  EXPECT_FALSE(changes.dateFormat);
  EXPECT_EQ(aids::ModemPortName(aids::TheOptions()), "COM3");
}

TEST_F(OptionsDialog, ColoursChangedStayWhenOptionsAreCancelled) {
  script_.onDialog("COLORS_DLG", [](Dialog& d) {
    // In the colours dialog 101 and 102 are the element and colour lists, not the choices that
    // have these numbers in the options dialog.
    d.chooseIndex(101, 6);
    d.chooseIndex(102, 7);
    d.click(platform::kOk);
  });
  const auto changes = Run([](Dialog& d) {
    d.click(145);
    d.click(platform::kCancel);
  });
  // Reported although the options were cancelled, because the scheme has already changed.
  EXPECT_TRUE(changes.colors);
  EXPECT_FALSE(changes.dateFormat);
  EXPECT_EQ(aids::TheColorScheme().value(aids::kTocWindowBackground), 7u);
}

TEST_F(OptionsDialog, ColoursDialogCancelledReportsNoColourChange) {
  script_.onDialog("COLORS_DLG", [](Dialog& d) { d.click(platform::kCancel); });
  const auto changes = Run([](Dialog& d) {
    d.click(145);
    d.click(platform::kOk);
  });
  // The reverse case: OK in the options does not turn cancelled colours into a change.
  EXPECT_FALSE(changes.colors);
  EXPECT_EQ(script_.dialogsRun(), (std::vector<std::string>{"OPTIONS_DLG", "COLORS_DLG"}));
}

}  // namespace
