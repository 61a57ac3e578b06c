#pragma once
// The expense book's help dialogs, one per help number, and which help each control shows.
#include <string>
#include <vector>

#include "platform/dialog_template.h"

namespace fendal {

struct HelpText {
  int number;
  std::string caption;
  std::vector<std::string> texts;
};

// Every help dialog of the program, by number.
const std::vector<HelpText>& HelpTexts();
// A help dialog: its caption, its texts in a shaded panel and an OK button.
platform::DialogTemplate HelpDialogTemplate(const HelpText& help);
// Makes every help dialog known to ShowHelp.
void RegisterHelpDialogs();

// The help number of a control: its left-page twin's id for a right-page control of the detail
// spread, otherwise its own id.
int HelpNumberOf(int controlId);

}  // namespace fendal
