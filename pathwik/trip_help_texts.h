#pragma once
// The trip book's help dialogs, one per help number, and which help each control shows.
#include <vector>

#include "aids/help_text.h"

namespace pathwik {

// Every help dialog of the program: those that read alike in both book programs, then its own.
const std::vector<aids::HelpText>& TripHelpTexts();
// Makes every help dialog of the program known to ShowHelp.
void RegisterTripHelpDialogs();

// The help number of a control: its left-page twin's id for a right-page control of the detail
// spread, "PRINT RECORD" for both print buttons, otherwise its own id.
int HelpNumberOf(int controlId);

}  // namespace pathwik
