#pragma once
// The desktop's clipboard, for short plain texts (Windows-1252).
#include <string>

namespace platform {

enum class ClipboardResult {
  Placed,
  CannotOpen,  // no clipboard to be had
  NotPlaced,   // the clipboard did not take the text
};

// Empties the clipboard and places `text` on it as plain text.
ClipboardResult PlaceClipboardText(const std::string& text);
// The plain text on the clipboard ("" when there is none).
std::string ClipboardText();
// True while the text on the clipboard is the one this program placed there.
bool ProgramOwnsClipboard();

namespace testing {
enum class ClipboardFault { None, CannotOpen, NotPlaced };
// The next placements fail in this way until the fault is set back to None.
void SetClipboardFault(ClipboardFault fault);
}  // namespace testing

}  // namespace platform
