/*
 * Builds the template of the trip book's options dialog and runs it on a block of options. The
 * radio buttons take their ids from the table that is also handed to the dialog runner, so
 * template and runner agree on the button of each word.
 */
#include "pathwik/trip_options_dialog.h"

#include "platform/ui/dialog.h"

namespace pathwik {

using platform::ControlKind;
using platform::style::Group;

// kTripOptionButtons[0] is 101, so word 0 gets button 101. The first radio button alone carries
// Group; the two after it belong to its group.
platform::DialogTemplate TripOptionsDialogTemplate() {
  return {"OPTIONS_DLG",
          "OPTIONS",
          92,
          120,
          "MS Sans Serif",
          8,
          {
              {-1, ControlKind::GroupBox, "Date Format:", 8, 6, 76, 54, 0},
              {TripOptionButton(kTripMonthDayYear), ControlKind::RadioButton, "MM/DD/YY", 16, 18,
               60, 10, Group},
              {TripOptionButton(kTripDayMonthYear), ControlKind::RadioButton, "DD/MM/YY", 16, 30,
               60, 10, 0},
              {TripOptionButton(kTripYearMonthDay), ControlKind::RadioButton, "YY/MM/DD", 16, 42,
               60, 10, 0},
              {-1, ControlKind::GroupBox, "Set Colors:", 8, 64, 76, 30, 0},
              {aids::kSetColors, ControlKind::BitmapButton, "Colors", 28, 74, 36, 16, 0},
              {platform::kCancel, ControlKind::PushButton, "Cancel", 8, 98, 36, 16, 0},
              {platform::kOk, ControlKind::DefaultButton, "OK", 48, 98, 36, 16, 0},
          }};
}

aids::OptionsChanges RunTripOptionsDialog(platform::Window* owner, TripBookOptions& options) {
  return aids::RunOptionsDialogOn(owner, TripOptionsDialogTemplate(), kTripOptionButtons, options);
}

}  // namespace pathwik
