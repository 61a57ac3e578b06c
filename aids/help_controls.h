#pragma once
// The controls of one dialog that carry right-click help. The dialog sets them up with itself and
// passes its right clicks on.
#include <map>
#include <memory>

#include "aids/help_control.h"

namespace aids {

class HelpControls {
 public:
  // Replaces a control of the same id.
  HelpControl& add(std::unique_ptr<HelpControl> control);
  HelpControl* find(int id) const;
  // The help number of control `id`, or 0 when it has no help.
  int helpNumber(int id) const;

  void setUp(platform::Dialog& dialog);
  // Shows the help of control `id`; false when it carries none.
  bool rightClick(platform::Dialog& dialog, int id);

 private:
  std::map<int, std::unique_ptr<HelpControl>> controls_;
};

}  // namespace aids
