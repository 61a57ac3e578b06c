#pragma once
// The "CALC" dialog: the calculator's keys as buttons whose ids are their character codes, the
// display, and copying the number to the clipboard.
#include <string>

#include "aids/calculator.h"
#include "platform/ui/dialog.h"

namespace aids {

constexpr int kCalcDisplay = 400;
constexpr int kCalcCopy = 100;

platform::DialogTemplate CalculatorTemplate();

class CalculatorDialog : public platform::Dialog {
 public:
  CalculatorDialog();

  const Calculator& calculator() const { return calculator_; }
  // A key typed on the keyboard: its button flashes, then the key is taken.
  void keyboard(int code);

 private:
  void setUp() override;
  void command(int id, int notifyCode) override;
  // The calculator's keys typed wherever the focus is inside it.
  bool key(platform::KeyStroke stroke) override;
  void timer(int id) override;
  void press(int code);
  void copy();
  void flash(int id);
  void endFlash();

  Calculator calculator_;
  int flashed_ = platform::kNoControl;
};

struct CalculatorOutcome {
  int result;          // how the dialog ended
  std::string number;  // the display's number when it closed, without sign
};

// Runs a cleared calculator modally.
CalculatorOutcome OpenCalculator(platform::Window* owner);

}  // namespace aids
