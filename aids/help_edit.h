#pragma once
// An edit field with right-click help (the date, text and number fields of a record page).
#include "aids/help_control.h"

namespace aids {

class HelpEdit : public HelpControl {
 public:
  using HelpControl::HelpControl;
};

}  // namespace aids
