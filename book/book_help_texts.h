#pragma once
// The help dialogs that read alike in both book programs: paging, delete, exit, print, about,
// help, calendar and calculator.
#include <initializer_list>
#include <vector>

#include "aids/help_text.h"

namespace aids {

const std::vector<HelpText>& BookHelpTexts();
// A program's help dialogs: those that read alike in both book programs, then `own`.
std::vector<HelpText> WithBookHelpTexts(std::initializer_list<HelpText> own);

}  // namespace aids
