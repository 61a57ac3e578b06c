#pragma once
// The help dialogs that read alike in both book programs: paging, delete, exit, print, about,
// help, calendar and calculator.
#include <vector>

#include "aids/help_text.h"

namespace aids {

const std::vector<HelpText>& BookHelpTexts();

}  // namespace aids
