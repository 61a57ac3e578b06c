#pragma once
// The command line's aids of each installed program: a link to it in the user's programs folder
// (~/.local/bin/NAME, never replacing a file of the user's), so that a shell finds it by its name;
// its manual page and its bash completion, when the disk brought them beside it, where the user's
// manual and shell look for them ($XDG_DATA_HOME/man/man1/NAME.1,
// $XDG_DATA_HOME/bash-completion/completions/NAME). An aid that cannot be put there is left out
// without a word: the program works without it.
#include <string>
#include <vector>

#include "install/file_list.h"

namespace install {

// `directories` are the programs' directories (drive paths with their final "\").
void InstallCommandLineAids(const std::vector<ProgramSection>& sections,
                            const std::vector<std::string>& directories);

}  // namespace install
