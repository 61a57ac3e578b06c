#pragma once
// The user's own data folder of the desktop ($XDG_DATA_HOME, by default ~/.local/share), where
// the user's manual pages and shell completions are looked for, and the user's programs folder
// beside it (~/.local/bin), which the shell's search path holds.
#include <string>

namespace platform {

std::string UserDataFolder();
// The user's own configuration folder ($XDG_CONFIG_HOME, by default ~/.config).
std::string UserConfigFolder();
std::string UserProgramsFolder();
// Makes `link` a symbolic link to `program`, replacing an earlier link but never a file; false when
// it could not.
bool LinkProgram(const std::string& program, const std::string& link);
// Creates `folder` and the folders above it that are missing; false when it is not there after.
bool CreateFolders(const std::string& folder);

}  // namespace platform
