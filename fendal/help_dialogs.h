#pragma once
// The expense book's help dialogs, one per help number, and which help each control shows.
#include <vector>

#include "aids/help_text.h"

namespace fendal {

using aids::HelpText;

// Every help dialog of the program, by number.
const std::vector<HelpText>& HelpTexts();
// Makes every help dialog known to ShowHelp.
void RegisterHelpDialogs();

// The help number of a control: its left-page twin's id for a right-page control of the detail
// spread, otherwise its own id.
int HelpNumberOf(int controlId);

}  // namespace fendal
