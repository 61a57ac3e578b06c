#pragma once
// "COLORS_DLG": the user picks a palette colour for each element of the colour scheme, on a
// working copy that reaches the scheme only through OK.
#include "platform/ui/dialog_template.h"

namespace platform {
class Window;
}

namespace aids {

// The list of scheme elements and the list of palette colours.
constexpr int kElementList = 101;
constexpr int kColorList = 102;
// Load a colour template into the working copy, save the working copy as one.
constexpr int kLoadTemplate = 296;
constexpr int kSaveTemplate = 295;

platform::DialogTemplate ColorsDialogTemplate();

// Runs the dialog; true when it ended with OK and the scheme took the working values.
bool RunColorsDialog(platform::Window* owner);

}  // namespace aids
