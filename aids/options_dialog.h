#pragma once
// "OPTIONS_DLG": the modem's COM port and the date format, and the way to the colours dialog.
#include <array>
#include <cstddef>

#include "aids/options.h"
#include "platform/ui/dialog_template.h"

namespace platform {
class Window;
}

namespace aids {

struct TripBookOptions;

// The picture button that leads to the colours dialog.
constexpr int kSetColors = 145;

// The radio button of each word of the expense book's options block (kCom1 ... kYearMonthDay).
constexpr std::array<int, kOptionWordCount> kOptionButtons{101, 102, 103, 104, 106, 107, 105};
constexpr int OptionButton(int word) {
  return kOptionButtons[static_cast<std::size_t>(word)];
}

// What the options dialog changed, so that the book window can follow: a new date format shows
// the book again from its first entry; new colours repaint the table of contents.
struct OptionsChanges {
  bool dateFormat = false;
  bool colors = false;  // set even when the options dialog itself was cancelled
};

platform::DialogTemplate OptionsDialogTemplate();

// Runs the dialog on the program's options block; on OK the block takes the dialog's choice and
// the current date format is derived from it again.
OptionsChanges RunOptionsDialog(platform::Window* owner);

// The trip book's dialog: the date format and the colours, no port group.
platform::DialogTemplate TripOptionsDialogTemplate();
OptionsChanges RunTripOptionsDialog(platform::Window* owner, TripBookOptions& options);

}  // namespace aids
