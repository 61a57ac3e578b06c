#pragma once
// The installer from start to end: the single instance, "MAIN1_DLG", the file list, the mode
// question, the target directory dialog and the closing message.
#include <string>

namespace install {

// `sourceDirectory` is the installer's own folder, ending with "/". Returns the exit code.
int RunInstaller(const std::string& sourceDirectory);

}  // namespace install
