#pragma once
// A help dialog of a program as data: its number, caption and texts. Its template stacks the texts
// in a shaded panel above an OK button.
#include <string>
#include <vector>

#include "platform/ui/dialog_template.h"

namespace aids {

struct HelpText {
  int number;
  std::string caption;
  std::vector<std::string> texts;
};

// The template of one help dialog; `name` is its resource name (its number written out if empty).
platform::DialogTemplate HelpDialogTemplate(const HelpText& help, const std::string& name = "");
// Makes every help dialog of the list known to ShowHelp.
void RegisterHelpTexts(const std::vector<HelpText>& texts);

}  // namespace aids
