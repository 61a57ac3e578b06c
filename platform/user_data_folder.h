#pragma once
// The user's own data folder of the desktop ($XDG_DATA_HOME, by default ~/.local/share), where
// the user's manual pages and shell completions are looked for.
#include <string>

namespace platform {

std::string UserDataFolder();
// Creates `folder` and the folders above it that are missing; false when it is not there after.
bool CreateFolders(const std::string& folder);

}  // namespace platform
