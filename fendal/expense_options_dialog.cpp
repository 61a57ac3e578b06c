/*
 * Describes the options dialog and runs it over an options block. The template takes its radio
 * button ids from the same kOptionButtons table that is handed to the dialog runner, so a word and
 * its button stay matched.
 */
#include "fendal/expense_options_dialog.h"

#include "platform/ui/dialog.h"

namespace fendal {

using platform::ControlKind;
using platform::style::Group;

// The Group style on COM1 and on MM/DD/YY starts two separate radio sets, so choosing a date
// format leaves the port alone. Button ids do not follow word order: kYearMonthDay is word 6 but
// button 105, which is why OptionButton looks them up.
platform::DialogTemplate ExpenseOptionsDialogTemplate() {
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
          {aids::kSetColors, ControlKind::BitmapButton, "Colors", 112, 74, 36, 16, 0},
          {platform::kCancel, ControlKind::PushButton, "&cancel", 8, 98, 76, 16, 0},
          {platform::kOk, ControlKind::DefaultButton, "&Ok", 92, 98, 76, 16, 0},
      }};
}

// The table is indexed by word, so its order has to follow OptionWord.
aids::OptionsChanges RunExpenseOptionsDialog(platform::Window* owner, ExpenseBookOptions& options) {
  return aids::RunOptionsDialogOn(owner, ExpenseOptionsDialogTemplate(), kOptionButtons, options);
}

}  // namespace fendal
