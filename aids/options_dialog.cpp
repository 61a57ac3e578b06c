/*
 * Runs the options dialog over a caller's block of words. The words set the radio buttons when the
 * dialog opens and are written back only on OK, while a colour change is remembered separately
 * because it outlives a cancel.
 */
#include "aids/options_dialog.h"

#include <span>

#include "aids/colors_dialog.h"
#include "aids/date_format.h"
#include "core/object_stream.h"
#include "platform/ui/dialog.h"

namespace aids {
namespace {

// The dialog over a block of words, each the state of one radio button.
class OptionsDialog : public platform::Dialog {
 public:
  // Both spans only refer to the caller's arrays, which must outlive the dialog; `transfer` needs
  // at least as many words as there are `buttons`.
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
    // The words are stored before the base class handles the click. Each becomes exactly 1 or 0,
    // so a word of 2, shown unchecked, is saved as 0 if left so.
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

bool RunOptionsWords(platform::Window* owner, platform::DialogTemplate dialogTemplate,
                     std::span<const int> buttons, std::span<std::uint16_t> words,
                     bool& colorsChanged) {
  OptionsDialog dialog(std::move(dialogTemplate), words, buttons);
  const bool ok = dialog.runModal(owner) == platform::kOk;
  colorsChanged = dialog.colorsChanged();
  return ok;
}

bool ReadOptionWords(std::string bytes, std::span<std::uint16_t> words) {
  if (bytes.size() < 2 * words.size()) return false;
  core::ObjectStream stream;
  stream.openBytes(std::move(bytes));
  for (std::uint16_t& word : words) word = stream.readWord();
  return true;
}

// `changes` comes in with its colour flag already set and keeps it; an unchanged format leaves
// `dateFormat` as it was passed.
OptionsChanges FollowDateFormat(core::DateFormat derived, OptionsChanges changes) {
  if (derived != CurrentDateFormat()) {
    SetCurrentDateFormat(derived);
    changes.dateFormat = true;
  }
  return changes;
}

}  // namespace aids
