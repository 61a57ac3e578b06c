/*
 * Checks each change to a registered field against the last text it accepted, and checks the
 * ranges when asked. Fields must be added before setUp(), which limits just those already in the
 * set.
 */
#include "aids/amount_edits.h"

#include <algorithm>

#include "core/amount_field.h"
#include "core/date_field.h"
#include "platform/ui/message_box.h"

namespace aids {

void AmountEdits::setUp(platform::Dialog& dialog) const {
  for (int id : ids_) dialog.setTextLimit(id, core::kAmountFieldLimit);
}

bool AmountEdits::notify(platform::Dialog& dialog, int id, int code) {
  if (!ids_.contains(id)) return false;
  if (code == platform::notify::Change) changed(dialog, id);
  return true;
}

// A refused character puts back the last text that the field accepted.
void AmountEdits::changed(platform::Dialog& dialog, int id) {
  const std::string typed = dialog.text(id);
  std::string& kept = accepted_[id];
  if (setting_ || std::all_of(typed.begin(), typed.end(), core::IsAmountCharacter)) {
    kept = typed;
    return;
  }
  // The caret stands after the refused character, so it goes back one: "x" typed after "12" leaves
  // it at 2, not 3.
  const int caret = std::max(0, dialog.caretPosition(id) - 1);
  // If setting the text notifies a change in turn, the flag makes that nested call keep it
  // untested.
  setting_ = true;
  dialog.setText(id, kept);
  setting_ = false;
  dialog.setSelection(id, {caret, caret});
}

bool AmountEdits::valid(platform::Dialog& dialog) const {
  for (int id : ids_) {
    if (core::AmountFieldValid(dialog.text(id))) continue;
    platform::MessageBox(&dialog, core::AmountRangeErrorText(), core::kValidatorCaption,
                         platform::Icon::Exclamation, platform::Buttons::Ok);
    dialog.focus(id);
    return false;
  }
  return true;
}

}  // namespace aids
