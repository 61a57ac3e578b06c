/*
 * Copies a help caption into a control's description at the time of the call, so resources
 * registered later do not change it.
 */
#include "aids/help_description.h"

#include "aids/help_resources.h"

namespace aids {

std::string HelpCaption(int helpNumber) {
  const platform::DialogTemplate* help = FindHelpResource(helpNumber);
  return help != nullptr ? help->caption : std::string();
}

void DescribeByHelp(platform::Dialog& dialog, int id, int helpNumber) {
  dialog.setAccessibleDescription(id, HelpCaption(helpNumber));
}

}  // namespace aids
