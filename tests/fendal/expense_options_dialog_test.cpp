/*
 * Drives the expense options dialog with scripted clicks and checks what it leaves behind: the
 * returned change flags, the options block and the current date format. The fixture's Run
 * registers the handler and then opens the dialog, which returns only after the handler has closed
 * it, so the lines after Run see the final state. The colours dialog opens from inside the options
 * dialog, so its own handler has to be registered before Run.
 */
#include "fendal/expense_options_dialog.h"

#include <gtest/gtest.h>

#include "aids/color_scheme.h"
#include "aids/colors_dialog.h"
#include "aids/date_format.h"
#include "platform/testing/testing.h"
#include "platform/ui/dialog.h"
#include "tests/fendal/book_fixture.h"
#include "tests/support/hex.h"

namespace {

using core::DateFormat;
using platform::Dialog;
using platform::testing::Script;

// The choices stand in the order of the block's words: words 0 to 3 are COM1 to COM4, words 4 to 6
// the three date formats.
constexpr int kCom1Button = fendal::OptionButton(fendal::kCom1);
constexpr int kCom2Button = fendal::OptionButton(fendal::kCom2);
constexpr int kCom3Button = fendal::OptionButton(fendal::kCom3);
constexpr int kCom4Button = fendal::OptionButton(fendal::kCom4);
constexpr int kMonthDayYearButton = fendal::OptionButton(fendal::kMonthDayYear);
constexpr int kDayMonthYearButton = fendal::OptionButton(fendal::kDayMonthYear);
constexpr int kYearMonthDayButton = fendal::OptionButton(fendal::kYearMonthDay);

class OptionsDialog : public ::testing::Test {
 protected:
  // Runs the options dialog with `work` done in it.
  aids::OptionsChanges Run(std::function<void(Dialog&)> work) {
    fendal::testing::App();
    script_.onDialog("OPTIONS_DLG", std::move(work));
    return fendal::RunExpenseOptionsDialog(nullptr, options_);
  }

  fendal::ExpenseBookOptions options_;
  testsupport::TempFolder folder_;
  Script script_;
};

TEST_F(OptionsDialog, ShowsTheBlockAndOkTakesTheChoice) {
  const auto changes = Run([](Dialog& d) {
    EXPECT_EQ(d.check(kCom2Button), platform::kChecked);
    EXPECT_EQ(d.check(kYearMonthDayButton), platform::kChecked);
    // One sum covers the five buttons that must be off, as a single checked one would make it
    // differ from 0.
    EXPECT_EQ(d.check(kCom1Button) + d.check(kCom3Button) + d.check(kCom4Button) +
                  d.check(kMonthDayYearButton) + d.check(kDayMonthYearButton),
              0);
    d.click(kCom4Button);
    d.click(kDayMonthYearButton);
    EXPECT_EQ(d.check(kCom2Button), platform::kUnchecked);
    EXPECT_EQ(d.check(kYearMonthDayButton), platform::kUnchecked);
    d.click(platform::kOk);
  });
  EXPECT_TRUE(changes.dateFormat);
  EXPECT_FALSE(changes.colors);
  EXPECT_EQ(aids::CurrentDateFormat(), DateFormat::DayMonthYear);
  // Word 3 is COM4 and word 5 day/month/year; words 1 and 6, set in the built-in block, are
  // cleared.
  EXPECT_EQ(options_.words, (std::array<std::uint16_t, 7>{0, 0, 0, 1, 0, 1, 0}));
  EXPECT_EQ(fendal::ModemPortName(options_), "COM4");
}

TEST_F(OptionsDialog, CancelKeepsTheBlockAndTheFormat) {
  const auto changes = Run([](Dialog& d) {
    d.click(kCom1Button);
    d.click(kMonthDayYearButton);
    d.click(platform::kCancel);
  });
  EXPECT_FALSE(changes.dateFormat);
  EXPECT_EQ(aids::CurrentDateFormat(), DateFormat::YearMonthDay);
  EXPECT_EQ(options_, fendal::ExpenseBookOptions{});
}

// The flag reports a format that differs from the one before, not that OK was clicked; the new
// port is still stored.
TEST_F(OptionsDialog, OkWithTheSameFormatChangesNothing) {
  const auto changes = Run([](Dialog& d) {
    d.click(kCom3Button);
    d.click(platform::kOk);
  });
  EXPECT_FALSE(changes.dateFormat);
  EXPECT_EQ(fendal::ModemPortName(options_), "COM3");
}

// The colours take effect with the OK of their own dialog, so cancelling the options afterwards
// neither restores them nor clears the flag.
TEST_F(OptionsDialog, ColoursChangedStayWhenOptionsAreCancelled) {
  script_.onDialog("COLORS_DLG", [](Dialog& d) {
    d.chooseIndex(aids::kElementList, 6);
    d.chooseIndex(aids::kColorList, 7);
    d.click(platform::kOk);
  });
  const auto changes = Run([](Dialog& d) {
    d.click(aids::kSetColors);
    d.click(platform::kCancel);
  });
  EXPECT_TRUE(changes.colors);
  EXPECT_FALSE(changes.dateFormat);
  EXPECT_EQ(aids::TheColorScheme().value(aids::kTocWindowBackground), 7u);
}

TEST_F(OptionsDialog, ColoursDialogCancelledReportsNoColourChange) {
  script_.onDialog("COLORS_DLG", [](Dialog& d) { d.click(platform::kCancel); });
  const auto changes = Run([](Dialog& d) {
    d.click(aids::kSetColors);
    d.click(platform::kOk);
  });
  EXPECT_FALSE(changes.colors);
  // The names are listed in the order the dialogs opened, not the order their handlers were
  // registered.
  EXPECT_EQ(script_.dialogsRun(), (std::vector<std::string>{"OPTIONS_DLG", "COLORS_DLG"}));
}

}  // namespace
