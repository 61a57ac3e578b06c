#pragma once
// The target directory that "Continue" accepts: its checks and its creation.
#include <cstdint>
#include <string>
#include <vector>

#include "install/messages.h"

namespace install {

// The text with a final "\" added when it has none.
std::string WithBackslash(const std::string& directory);

// Checks a directory (with its final "\") in order: the drive letter, the drive's free space
// against `needed` bytes, the form of the name. The message of the first failing check, or null.
[[nodiscard]] const Message* CheckTargetDirectory(const std::string& directory,
                                                  std::uint64_t needed);

// Creates the directory level by level (each path up to a "\" after the first one), then, when
// `programDirectories` is not empty, each of those. True when a creation that counts failed:
// the last level, or any program directory. `lastTried` is the last directory tried; `created`
// gets each directory that was made, in order.
[[nodiscard]] bool CreateTargetDirectory(const std::string& directory,
                                         const std::vector<std::string>& programDirectories,
                                         std::string& lastTried, std::vector<std::string>& created);

// Creates one directory given as "X:\..."; false when it cannot be created or exists.
[[nodiscard]] bool CreateDriveDirectory(const std::string& directory);
bool DriveDirectoryExists(const std::string& directory);

}  // namespace install
