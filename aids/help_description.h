#pragma once
// A control with right-click help describes itself to a screen reader by its help's caption, the
// title of the dialog a right click on it shows.
#include <string>

#include "platform/ui/dialog.h"

namespace aids {

// The caption of help resource `helpNumber`; empty when the program has none of that number.
std::string HelpCaption(int helpNumber);
// Gives control `id` of `dialog` that caption as its description.
void DescribeByHelp(platform::Dialog& dialog, int id, int helpNumber);

}  // namespace aids
