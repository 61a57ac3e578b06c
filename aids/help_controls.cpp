#include "aids/help_controls.h"

#include <utility>

namespace aids {

HelpControl& HelpControls::add(std::unique_ptr<HelpControl> control) {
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
    if (dialog.hasControl(id)) control->setUp(dialog);
  }
}

bool HelpControls::rightClick(platform::Dialog& dialog, int id) {
  HelpControl* control = find(id);
  if (control == nullptr) return false;
  control->rightClick(dialog);
  return true;
}

}  // namespace aids
