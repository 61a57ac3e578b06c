#pragma once
// A push button with right-click help. While it has the keyboard focus it acts as the dialog's
// default button, so that Enter presses it: the platform's push buttons already do so.
#include "aids/help_control.h"

namespace aids {

class HelpButton : public HelpControl {
 public:
  using HelpControl::HelpControl;
};

}  // namespace aids
