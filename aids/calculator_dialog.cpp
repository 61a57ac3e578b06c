/*
 * Feeds clicks and typed keys to one Calculator and shows its number. A click comes through
 * command() to press(), with the button's id as the key code. A typed key is turned into a code by
 * TypedKeyCode(), and keyboard() greys the matching button for a moment before it calls press().
 * The display keeps no text of its own but reads the calculator when it paints, so press() asks
 * for a repaint after each key.
 */
#include "aids/calculator_dialog.h"

#include <memory>
#include <string_view>

#include "platform/ui/clipboard.h"
#include "platform/ui/custom_control.h"
#include "platform/ui/drawing_context.h"
#include "platform/ui/message_box.h"

namespace aids {
namespace {

using platform::ControlKind;

constexpr platform::Color kYellow{255, 255, 0};
constexpr int kFlashTimer = 1;
constexpr int kFlashMilliseconds = 80;

// `id` is both the control's id and the code given to the calculator. Other controls of the dialog
// need ids outside these codes, since command() tells a key from the rest by its id alone.
struct KeyButton {
  int id;
  const char* text;
};

// Rows from the top, columns from the left.
constexpr KeyButton kKeys[5][4] = {
    {{'C', "C"}, {kCalcBackspace, "<-"}, {kCalcChangeSign, "+/-"}, {'/', "/"}},
    {{'7', "7"}, {'8', "8"}, {'9', "9"}, {'*', "*"}},
    {{'4', "4"}, {'5', "5"}, {'6', "6"}, {'-', "-"}},
    {{'1', "1"}, {'2', "2"}, {'3', "3"}, {'+', "+"}},
    {{'.', "."}, {'0', "0"}, {'%', "%"}, {'=', "="}},
};
// In dialog units: columns 18 apart leave 4 beside a button 14 wide, and rows 14 apart leave 2
// below one 12 high.
constexpr int kColumns[4] = {7, 25, 43, 61};
constexpr int kRows[5] = {21, 35, 49, 63, 77};

bool IsKeyButton(int id) {
  for (const auto& row : kKeys) {
    for (const KeyButton& k : row) {
      if (k.id == id) return true;
    }
  }
  return false;
}

// The display: the number right-aligned in yellow on black.
class CalculatorDisplay : public platform::CustomControl {
 public:
  explicit CalculatorDisplay(CalculatorDialog& owner) : owner_(owner) {}

  void paint(platform::DrawingContext& dc) override {
    const platform::Size s = size();
    dc.fill({0, 0, s.width, s.height}, platform::kBlack);
    const std::string text = owner_.calculator().displayText();
    const platform::Size extent = dc.textExtent(text);
    dc.setTextColor(kYellow);
    dc.setOpaque(false);
    // Right-aligned with a margin of 2: on a display 100 wide, a text 30 wide starts at 68.
    dc.text({s.width - extent.width - 2, (s.height - extent.height) / 2}, text);
  }

  // Read as the number it shows.
  platform::AccessibleText accessibleText() const override {
    return {platform::AccessibleRole::Text, owner_.calculator().displayText()};
  }

 private:
  CalculatorDialog& owner_;
};

// The code that a typed key stands for, or 0: characters as typed (the operators whatever Shift it
// took to type them), digits and C by their keys, with or without Shift.
int TypedKeyCode(platform::KeyStroke stroke) {
  // Combinations with Ctrl or Alt are not calculator keys: a plain C clears, while Alt+C is left
  // for the "&Close" button.
  if ((stroke.modifiers & (platform::Ctrl | platform::Alt)) != 0) return 0;
  if (stroke.typed != 0 &&
      std::string_view("0123456789.+-*/=%_Cc").find(stroke.typed) != std::string_view::npos) {
    return static_cast<unsigned char>(stroke.typed);
  }
  const int code = stroke.key;
  if ((code >= '0' && code <= '9') || code == 'C') return code;
  // Enter gets no code here; it reaches the calculator through the kOk command.
  return code == platform::key::Back && stroke.modifiers == platform::NoModifier ? kCalcBackspace
                                                                                 : 0;
}

}  // namespace

platform::DialogTemplate CalculatorTemplate() {
  platform::DialogTemplate t;
  t.name = "CALC";
  t.caption = " Calc";
  t.cx = 84;
  t.cy = 110;
  t.controls.push_back({kCalcDisplay, ControlKind::Custom, "", 8, 6, 66, 8, 0});
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 4; ++column) {
      const KeyButton& k = kKeys[row][column];
      t.controls.push_back(
          {k.id, ControlKind::PushButton, k.text, kColumns[column], kRows[row], 14, 12, 0});
    }
  }
  t.controls.push_back({kCalcCopy, ControlKind::PushButton, "C&opy", 7, 93, 27, 14, 0});
  t.controls.push_back({platform::kCancel, ControlKind::PushButton, "&Close", 48, 93, 27, 14, 0});
  return t;
}

CalculatorDialog::CalculatorDialog() : Dialog(CalculatorTemplate()) {
  attach(kCalcDisplay, std::make_unique<CalculatorDisplay>(*this));
}

void CalculatorDialog::setUp() {
  calculator_.clear();
  // With the focus on the display rather than on a button, Enter arrives as kOk from the start.
  focus(kCalcDisplay);
}

void CalculatorDialog::command(int id, int notifyCode) {
  // Taken before Dialog::command() can see it, so Enter computes and the calculator stays open.
  if (id == platform::kOk) {
    keyboard(kCalcEnter);  // Enter pressed where no button has the focus
  } else if (id == kCalcCopy && notifyCode == platform::notify::Clicked) {
    copy();
  } else if (IsKeyButton(id) && notifyCode == platform::notify::Clicked) {
    press(id);
    // The clicked button would otherwise keep the focus, and Enter would no longer arrive as kOk.
    focus(kCalcDisplay);
  } else {
    Dialog::command(id, notifyCode);
  }
}

bool CalculatorDialog::key(platform::KeyStroke stroke) {
  const int code = TypedKeyCode(stroke);
  // False leaves the stroke to the dialog's own handling.
  if (code == 0) return false;
  keyboard(code);
  return true;
}

void CalculatorDialog::keyboard(int code) {
  if (code < 0 || code > 255) return;
  const int upper = code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
  // Enter has no button, so "=" flashes for it, though the calculator still gets 13. A typed "c"
  // flashes "C", as the ids are in upper case.
  flash(upper == kCalcEnter ? '=' : upper);
  press(code);
}

void CalculatorDialog::press(int code) {
  calculator_.key(code);
  if (platform::CustomControl* display = customControl(kCalcDisplay)) display->repaint();
}

void CalculatorDialog::timer(int id) {
  if (id == kFlashTimer) endFlash();
}

// A short pressed look: the button is greyed until the flash timer ends it.
void CalculatorDialog::flash(int id) {
  if (!IsKeyButton(id)) return;
  // A key may follow within the 80 milliseconds. The earlier button is enabled first, because
  // `flashed_` remembers just one and the other would stay grey.
  endFlash();
  flashed_ = id;
  enableControl(id, false);
  startTimer(kFlashTimer, kFlashMilliseconds);
}

void CalculatorDialog::endFlash() {
  // With no flash running there is nothing to undo, so flash() can call this before each new one.
  if (flashed_ == platform::kNoControl) return;
  stopTimer(kFlashTimer);
  enableControl(flashed_, true);
  flashed_ = platform::kNoControl;
}

void CalculatorDialog::copy() {
  const char* failure = nullptr;
  switch (platform::PlaceClipboardText(calculator_.number())) {
    case platform::ClipboardResult::Placed:
      return;
    case platform::ClipboardResult::CannotOpen:
      failure = "Cannot open the Clipboard! Text not copied.";
      break;
    case platform::ClipboardResult::NotPlaced:
      failure = "Clipboard Error! Text not copied.";
      break;
  }
  platform::MessageBox(this, failure, "Calculator", platform::Icon::Exclamation,
                       platform::Buttons::Ok);
}

// The number is read after the dialog has ended, however it was closed; `result` tells the caller
// which way.
CalculatorOutcome OpenCalculator(platform::Window* owner) {
  CalculatorDialog dialog;
  const int result = dialog.runModal(owner);
  return {result, dialog.calculator().number()};
}

}  // namespace aids
