#pragma once
// The standard font chooser, limited to the fonts a printer can use (scalable faces).
#include <optional>

#include "platform/ui/font.h"

namespace platform {

class Window;

// Starts with `initial` (height in screen pixels); the chosen font, or none when the user
// cancelled. Under a test script the script answers (platform/testing/testing.h).
std::optional<FontRequest> ChooseFontDialog(Window* owner, const FontRequest& initial);

}  // namespace platform
