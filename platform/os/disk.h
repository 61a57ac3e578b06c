#pragma once
// Folders on the host: listing, creation and removal, and where the running program lies.
#include <string>
#include <vector>

namespace platform {

struct DirectoryEntry {
  std::string name;
  bool isDirectory;  // a folder itself, not a link to one
};

// The entries of a folder in the order the file system lists them, without "." and "..".
// False when the folder cannot be read.
[[nodiscard]] bool ListDirectory(const std::string& folder, std::vector<DirectoryEntry>& entries);
// Creates one folder; false when it cannot be created or already exists.
[[nodiscard]] bool CreateDirectory(const std::string& folder);
bool DirectoryExists(const std::string& folder);
// Removes an empty folder; false when it cannot be removed or is not empty.
[[nodiscard]] bool RemoveDirectory(const std::string& folder);
// Lets the owner run the file as a program.
[[nodiscard]] bool MarkExecutable(const std::string& name);
// The folder of the running program's executable, with a final "/".
std::string OwnDirectory();

}  // namespace platform
