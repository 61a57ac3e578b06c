#pragma once
// The trip book's "OPTIONS_DLG": the date format and the way to the colours dialog, no port group.
#include <array>
#include <cstddef>

#include "aids/options_dialog.h"
#include "pathwik/trip_book_options.h"
#include "platform/ui/dialog_template.h"

namespace platform {
class Window;
}

namespace pathwik {

// The radio button of each word of the trip book's options block (kTripMonthDayYear ...).
constexpr std::array<int, kTripOptionWordCount> kTripOptionButtons{101, 102, 100};
constexpr int TripOptionButton(int word) {
  return kTripOptionButtons[static_cast<std::size_t>(word)];
}

platform::DialogTemplate TripOptionsDialogTemplate();

// Runs the dialog on `options`; on OK the block takes the dialog's choice and the current date
// format is derived from it again.
aids::OptionsChanges RunTripOptionsDialog(platform::Window* owner, TripBookOptions& options);

}  // namespace pathwik
