#pragma once
// "OPTIONS_DLG" as both book programs have it: a block of words, each the state of one radio
// button, the date format derived from them, and the way to the colours dialog. Each program
// gives its own template and block.
#include <cstdint>
#include <span>
#include <string>

#include "aids/date_format.h"
#include "platform/ui/dialog_template.h"

namespace platform {
class Window;
}

namespace aids {

// The picture button that leads to the colours dialog.
constexpr int kSetColors = 145;

// What the options dialog changed, so that the book window can follow: a new date format shows
// the book again from its first entry; new colours repaint the table of contents.
struct OptionsChanges {
  bool dateFormat = false;
  bool colors = false;  // set even when the options dialog itself was cancelled
};

// The dialog of `dialogTemplate` over the block `words`, one word per radio button of `buttons`
// (1 checked, 0 not): true on OK, when the block took the dialog's choice; the block is left as it
// was otherwise. `colorsChanged` tells whether the colours changed, also when the dialog itself
// was cancelled.
bool RunOptionsWords(platform::Window* owner, platform::DialogTemplate dialogTemplate,
                     std::span<const int> buttons, std::span<std::uint16_t> words,
                     bool& colorsChanged);
// The little-endian words of an options file's bytes into `words`, when the bytes hold them all.
bool ReadOptionWords(std::string bytes, std::span<std::uint16_t> words);

// The date format in force becomes `derived`; `changes` then tells whether it changed.
OptionsChanges FollowDateFormat(core::DateFormat derived, OptionsChanges changes);

// Runs a program's options dialog on a copy of its block `options`, which takes the dialog's
// choice on OK; the date format in force is derived from the block again (the program's
// DeriveDateFormat).
template <typename Options>
OptionsChanges RunOptionsDialogOn(platform::Window* owner, platform::DialogTemplate dialogTemplate,
                                  std::span<const int> buttons, Options& options) {
  OptionsChanges changes;
  Options transfer = options;
  if (RunOptionsWords(owner, std::move(dialogTemplate), buttons, transfer.words, changes.colors)) {
    options = transfer;
  }
  return FollowDateFormat(DeriveDateFormat(options, CurrentDateFormat()), changes);
}

}  // namespace aids
