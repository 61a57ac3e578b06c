#include "aids/options_dialog.h"

#include "aids/colors_dialog.h"
#include "aids/options.h"
#include "platform/dialog.h"

namespace aids {
namespace {

using platform::ControlKind;
using platform::style::Group;

class OptionsDialog : public platform::Dialog {
 public:
  explicit OptionsDialog(ExpenseBookOptions& transfer)
      : Dialog(OptionsDialogTemplate()), transfer_(transfer) {}
  bool colorsChanged() const { return colorsChanged_; }

 private:
  void setUp() override {
    for (int w = 0; w < kOptionWordCount; ++w) {
      setCheck(button(w), word(w) == 1 ? platform::kChecked : platform::kUnchecked);
    }
  }
  void command(int id, int code) override {
    if (id == kSetColors && code == platform::notify::Clicked) {
      if (RunColorsDialog(this)) colorsChanged_ = true;
      return;
    }
    if (id == platform::kOk && code == platform::notify::Clicked) {
      for (int w = 0; w < kOptionWordCount; ++w) word(w) = check(button(w)) == platform::kChecked;
    }
    Dialog::command(id, code);
  }
  static int button(int w) { return OptionButton(w); }
  std::uint16_t& word(int w) { return transfer_.words[static_cast<std::size_t>(w)]; }

  ExpenseBookOptions& transfer_;
  bool colorsChanged_ = false;
};

}  // namespace

platform::DialogTemplate OptionsDialogTemplate() {
  return {
      "OPTIONS_DLG",
      "OPTIONS",
      176,
      120,
      "MS Sans Serif",
      8,
      {
          {-1, ControlKind::GroupBox, "Modem COM Port", 8, 6, 76, 66, 0},
          {OptionButton(kCom1), ControlKind::RadioButton, "COM1", 16, 18, 56, 10, Group},
          {OptionButton(kCom2), ControlKind::RadioButton, "COM2", 16, 30, 56, 10, 0},
          {OptionButton(kCom3), ControlKind::RadioButton, "COM3", 16, 42, 56, 10, 0},
          {OptionButton(kCom4), ControlKind::RadioButton, "COM4", 16, 54, 56, 10, 0},
          {-1, ControlKind::GroupBox, "Date Format:", 92, 6, 76, 54, 0},
          {OptionButton(kMonthDayYear), ControlKind::RadioButton, "MM/DD/YY", 100, 18, 60, 10,
           Group},
          {OptionButton(kDayMonthYear), ControlKind::RadioButton, "DD/MM/YY", 100, 30, 60, 10, 0},
          {OptionButton(kYearMonthDay), ControlKind::RadioButton, "YY/MM/DD", 100, 42, 60, 10, 0},
          {-1, ControlKind::GroupBox, "Set Colors:", 92, 64, 76, 30, 0},
          {kSetColors, ControlKind::BitmapButton, "Colors", 112, 74, 36, 16, 0},
          {platform::kCancel, ControlKind::PushButton, "&cancel", 8, 98, 76, 16, 0},
          {platform::kOk, ControlKind::DefaultButton, "&Ok", 92, 98, 76, 16, 0},
      }};
}

OptionsChanges RunOptionsDialog(platform::Window* owner) {
  ExpenseBookOptions transfer = TheOptions();
  OptionsDialog dialog(transfer);
  if (dialog.runModal(owner) == platform::kOk) TheOptions() = transfer;
  OptionsChanges changes;
  changes.colors = dialog.colorsChanged();
  const core::DateFormat format = DeriveDateFormat(TheOptions(), CurrentDateFormat());
  if (format != CurrentDateFormat()) {
    SetCurrentDateFormat(format);
    changes.dateFormat = true;
  }
  return changes;
}

}  // namespace aids
