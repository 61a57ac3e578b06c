/*
 * Checks the calculator first as a bare key machine and then inside its dialog. Each entry in the
 * table of key sequences runs on a calculator of its own, and only the final display text is
 * compared. The dialog tests queue a handler for "CALC" on the script before they call
 * OpenCalculator, because the handler runs while that call is in progress and has to end the
 * dialog itself with Cancel. Clipboard faults are set outside the script, so the fixture clears
 * them after each test.
 */
#include "aids/calculator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "aids/calculator_dialog.h"
#include "platform/testing/testing.h"
#include "platform/ui/clipboard.h"

namespace {

using aids::Calculator;

// A new Calculator for each call keeps an error or a pending operator from reaching the next case.
// Only '<' is translated; '_', 'C' and '\r' go to key() as they are.
std::string Press(const std::string& keys) {
  Calculator c;
  for (char k : keys) c.key(k == '<' ? aids::kCalcBackspace : k);
  return c.displayText();
}

struct Case {
  const char* keys;  // "<" stands for backspace, "_" for "+/-"
  const char* shown;
  // Names the case in test lists (Enter spelt out).
  friend void PrintTo(const Case& c, std::ostream* os) {
    // Only the carriage return is spelt out, since printed raw it would break the line of the test
    // list. Empty keys print nothing.
    for (const char* k = c.keys; *k != 0; ++k) {
      if (*k == '\r') {
        *os << "Enter";
      } else {
        *os << *k;
      }
    }
  }
};

class CalculatorKeys : public ::testing::TestWithParam<Case> {};

// Cases without "=" show which keys finish a sum themselves: "200+10%" already displays 220.
TEST_P(CalculatorKeys, Show) {
  EXPECT_EQ(Press(GetParam().keys), GetParam().shown);
}

// Percent is taken of the first operand for + and -, so 200+10% is 200+20; for * and / it is a
// plain hundredth. Of two operators in a row the last counts: "2*+3=" gives 5, not 6. Error stays
// until C. Entry stops at 15 digits, and a result with more whole digits, such as
// 999999999999999+1, is an Error. 100000/3 keeps nine decimals, which with the point makes 15
// characters; a minus sign is not counted. 1/3*3 gives 0.9999999999 because the quotient is cut to
// ten decimals before it is multiplied.
INSTANTIATE_TEST_SUITE_P(
    Sequences, CalculatorKeys,
    ::testing::Values(
        Case{"", "0"}, Case{"2+3=", "5"}, Case{"7/2=", "3.5"}, Case{"2/3=", "0.6666666667"},
        Case{"1/0=", "Error"}, Case{"1/0=5+", "Error"}, Case{"1/0=C", "0"}, Case{"1/0=C4+4=", "8"},
        Case{"200+10%", "220"}, Case{"200-10%", "180"}, Case{"200*10%", "20"},
        Case{"200/10%", "2000"}, Case{"2++3=", "5"}, Case{"2*+3=", "5"}, Case{"2+3==", "5"},
        Case{"2+3=4", "4"}, Case{"2+3=4*2=", "8"}, Case{"1234567890123456", "123456789012345"},
        Case{"1.2.3", "1.23"}, Case{"7<", "0"}, Case{"12<", "1"}, Case{"_", "-0"}, Case{"5_", "-5"},
        Case{"3-5=", "-2"}, Case{"3-5=_", "2"}, Case{"2_*3=", "-6"},
        Case{"100000000*100000000=", "Error"}, Case{"100000/3=", "33333.333333333"},
        Case{"200000/3=", "66666.666666667"}, Case{"1/3*3=", "0.9999999999"},
        Case{"999999999999999+1=", "Error"}, Case{"9999999999999.9+0.15=", "10000000000000"},
        Case{"0-100000/3=", "-33333.333333333"}, Case{".", "0."}, Case{"0.1+0.2=", "0.3"},
        Case{"c", "0"}, Case{"2+3\r", "5"}, Case{"5+x3=", "8"}));

// The dialog: its buttons, the keyboard and the clipboard.
class CalculatorDialogTest : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::testing::SetClipboardFault(platform::testing::ClipboardFault::None);
  }
  platform::testing::Script script;
};

// The cast is unchecked, so this may be used only on the dialog handed to a "CALC" handler.
aids::CalculatorDialog& Calc(platform::Dialog& d) {
  return static_cast<aids::CalculatorDialog&>(d);
}

TEST_F(CalculatorDialogTest, ButtonsAndKeyboardReachTheSameKeys) {
  std::string shown;
  bool flashed = false;
  script.onDialog("CALC", [&](platform::Dialog& d) {
    EXPECT_EQ(d.caption(), " Calc");
    // A digit button's id is the character of its key, so the same literal serves for click,
    // pressKey and isControlEnabled.
    for (int id : {'1', '2'}) d.click(id);
    d.pressKey({0, platform::Shift, '+'});    // an operator typed on the keyboard
    d.pressKey({'3', platform::NoModifier});  // typed: its button flashes
    // A flashing button is a disabled one. It stays so until the timers fire, and here they fire
    // only when the script is told to.
    flashed = !d.isControlEnabled('3');
    script.fireTimers();
    EXPECT_TRUE(d.isControlEnabled('3'));
    d.pressKey({platform::key::Enter, platform::NoModifier});
    shown = Calc(d).calculator().displayText();
    d.click(platform::kCancel);
  });
  // Cancel is the ordinary way out, and the number still comes back with it: 12 clicked, then + 3
  // and Enter typed, gives 15.
  const aids::CalculatorOutcome outcome = aids::OpenCalculator(nullptr);
  EXPECT_TRUE(flashed);
  EXPECT_EQ(shown, "15");
  EXPECT_EQ(outcome.result, platform::kCancel);
  EXPECT_EQ(outcome.number, "15");
}

// The keyboard reaches the calculator wherever the focus is: after "C&opy" it is on that button.
TEST_F(CalculatorDialogTest, TypedKeysReachItAfterCopyAndShiftCClears) {
  using platform::KeyStroke;
  using platform::NoModifier;
  using platform::Shift;
  std::vector<std::string> shown;
  script.onDialog("CALC", [&](platform::Dialog& d) {
    // The braces must hold a single type for the loop to deduce it, hence int{'9'} beside the id
    // of the copy button.
    for (int id : {int{'9'}, aids::kCalcCopy}) d.click(id);
    d.focus(aids::kCalcCopy);
    for (KeyStroke k : {KeyStroke{'C', NoModifier, 'c'}, KeyStroke{'3', NoModifier, '3'},
                        KeyStroke{0, Shift, '+'}, KeyStroke{'4', NoModifier, '4'},
                        KeyStroke{0, NoModifier, '='}}) {
      d.pressKey(k);
    }
    shown.push_back(Calc(d).calculator().displayText());
    d.pressKey({'C', Shift, 'C'});
    shown.push_back(Calc(d).calculator().displayText());
    d.click(platform::kCancel);
  });
  aids::OpenCalculator(nullptr);
  // Had the 9 stayed in the entry, the typed 3 would have made 93 and the sum 97.
  EXPECT_EQ(shown, (std::vector<std::string>{"7", "0"}));
}

TEST_F(CalculatorDialogTest, CopyPlacesTheNumberWithoutItsSign) {
  script.onDialog("CALC", [](platform::Dialog& d) {
    // The display is at -12.5 when Copy is clicked, yet the clipboard gets 12.5.
    for (int id : {int{'1'}, int{'2'}, int{'.'}, int{'5'}, int{'_'}, aids::kCalcCopy}) d.click(id);
    d.click(platform::kCancel);
  });
  aids::OpenCalculator(nullptr);
  EXPECT_EQ(platform::ClipboardText(), "12.5");
  EXPECT_TRUE(script.boxes().empty());
}

TEST_F(CalculatorDialogTest, ClipboardFailuresAreReportedAndChangeNothing) {
  using platform::testing::ClipboardFault;
  const struct {
    ClipboardFault fault;
    const char* text;
  } cases[] = {{ClipboardFault::CannotOpen, "Cannot open the Clipboard! Text not copied."},
               {ClipboardFault::NotPlaced, "Clipboard Error! Text not copied."}};
  for (const auto& c : cases) {
    platform::testing::SetClipboardFault(c.fault);
    // The answer must be ready before the dialog runs, because the message box opens in the middle
    // of the click on Copy.
    script.answer(c.text, "Calculator", platform::Answer::Ok);
    std::string shown;
    script.onDialog("CALC", [&](platform::Dialog& d) {
      for (int id : {int{'7'}, aids::kCalcCopy}) d.click(id);
      shown = Calc(d).calculator().displayText();
      d.click(platform::kCancel);
    });
    aids::OpenCalculator(nullptr);
    // An assertion that stops the test, since back() on an empty vector is undefined.
    ASSERT_FALSE(script.boxes().empty());
    EXPECT_EQ(script.boxes().back().text, c.text);
    EXPECT_EQ(script.boxes().back().icon, platform::Icon::Exclamation);
    EXPECT_EQ(shown, "7");
  }
}

}  // namespace
