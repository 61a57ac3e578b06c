/*
 * Keeps a dialog's help controls by id, owns them, and routes set-up and right clicks to the one
 * concerned. Controls are added first, since set-up reaches only those already in the map.
 */
#include "aids/help_controls.h"

#include <utility>

#include "aids/help_description.h"

namespace aids {

HelpControl& HelpControls::add(std::unique_ptr<HelpControl> control) {
  // The id is read before the move empties `control`, which must not be null. Replacing an entry
  // destroys the old control, so references to it dangle.
  const int id = control->id();
  auto& slot = controls_[id];
  slot = std::move(control);
  return *slot;
}

HelpControl* HelpControls::find(int id) const {
  auto it = controls_.find(id);
  return it != controls_.end() ? it->second.get() : nullptr;
}

int HelpControls::helpNumber(int id) const {
  const HelpControl* control = find(id);
  return control != nullptr ? control->helpNumber() : 0;
}

void HelpControls::setUp(platform::Dialog& dialog) {
  for (auto& [id, control] : controls_) {
    // A registered control may be absent from this dialog; it is then neither set up nor
    // described.
    if (!dialog.hasControl(id)) continue;
    control->setUp(dialog);
    DescribeByHelp(dialog, id, control->helpNumber());
  }
}

bool HelpControls::rightClick(platform::Dialog& dialog, int id) {
  HelpControl* control = find(id);
  if (control == nullptr) return false;
  control->rightClick(dialog);
  return true;
}

}  // namespace aids
