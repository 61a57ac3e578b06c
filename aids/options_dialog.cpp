#include "aids/options_dialog.h"

#include <array>
#include <span>

#include "aids/colors_dialog.h"
#include "aids/options.h"
#include "platform/ui/dialog.h"

namespace aids {
namespace {

using platform::ControlKind;
using platform::style::Group;

// The dialog over a block of words, each the state of one radio button.
class OptionsDialog : public platform::Dialog {
 public:
  OptionsDialog(platform::DialogTemplate dialogTemplate, std::span<std::uint16_t> transfer,
                std::span<const int> buttons)
      : Dialog(std::move(dialogTemplate)), transfer_(transfer), buttons_(buttons) {}
  bool colorsChanged() const { return colorsChanged_; }

 private:
  void setUp() override {
    for (std::size_t w = 0; w < buttons_.size(); ++w) {
      setCheck(buttons_[w], transfer_[w] == 1 ? platform::kChecked : platform::kUnchecked);
    }
  }
  void command(int id, int code) override {
    if (id == kSetColors && code == platform::notify::Clicked) {
      if (RunColorsDialog(this)) colorsChanged_ = true;
      return;
    }
    if (id == platform::kOk && code == platform::notify::Clicked) {
      for (std::size_t w = 0; w < buttons_.size(); ++w) {
        transfer_[w] = check(buttons_[w]) == platform::kChecked;
      }
    }
    Dialog::command(id, code);
  }
  std::span<std::uint16_t> transfer_;
  std::span<const int> buttons_;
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

bool RunOptionsWords(platform::Window* owner, platform::DialogTemplate dialogTemplate,
                     std::span<const int> buttons, std::span<std::uint16_t> words,
                     bool& colorsChanged) {
  OptionsDialog dialog(std::move(dialogTemplate), words, buttons);
  const bool ok = dialog.runModal(owner) == platform::kOk;
  colorsChanged = dialog.colorsChanged();
  return ok;
}

OptionsChanges FollowDateFormat(core::DateFormat derived, OptionsChanges changes) {
  if (derived != CurrentDateFormat()) {
    SetCurrentDateFormat(derived);
    changes.dateFormat = true;
  }
  return changes;
}

OptionsChanges RunOptionsDialog(platform::Window* owner) {
  return RunOptionsDialogOn(owner, OptionsDialogTemplate(), kOptionButtons, TheOptions());
}

}  // namespace aids
