/*
 * Opens help modally over the clicked dialog, which becomes its owner.
 */
#include "aids/help_control.h"

#include "aids/help_dialog.h"

namespace aids {

void HelpControl::rightClick(platform::Dialog& dialog) {
  ShowHelp(&dialog, helpNumber());
}

}  // namespace aids
