#pragma once
// Giving each newly installed program an icon in its Program Manager group.
#include <string>
#include <vector>

#include "install/file_list.h"
#include "install/messages.h"

namespace install {

std::string GroupCommand(const ProgramSection& section);
// `directory` is the program's directory with its final "\".
std::string ItemCommand(const std::string& directory, const ProgramSection& section);

// One conversation per section, in order, skipping those installed in place; `directories` are the
// programs' directories. The first that cannot connect beeps, warns once and ends the step.
void AddToProgramManager(const std::vector<ProgramSection>& sections,
                         const std::vector<std::string>& directories, Messenger& messenger);

}  // namespace install
