/*
 * Finds the user's data and program folders, puts symbolic links in place and creates folder paths
 * from the top down.
 */
#include "platform/user_data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/disk.h"

namespace platform {

std::string UserDataFolder() {
  const char* value = std::getenv("XDG_DATA_HOME");
  if (value != nullptr && *value == '/') return value;
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : "") + "/.local/share";
}

std::string UserProgramsFolder() {
  const std::string data = UserDataFolder();
  // Replaces the last part of the data folder: "/home/u/.local/share" gives "/home/u/.local/bin".
  return data.substr(0, data.find_last_of('/')) + "/bin";
}

bool LinkProgram(const std::string& program, const std::string& link) {
  struct stat status {};
  // lstat looks at the link itself, so a dangling one is replaced too; anything that is not a link
  // stays and gives false.
  if (::lstat(link.c_str(), &status) == 0) {
    if (!S_ISLNK(status.st_mode) || ::unlink(link.c_str()) != 0) return false;
  }
  return ::symlink(program.c_str(), link.c_str()) == 0;
}

bool CreateFolders(const std::string& folder) {
  // "/a/b" makes "/a", then "/a/b"; the search starts at 1 to skip the empty part before the
  // leading slash.
  for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
    const std::string part = folder.substr(0, end);
    if (!DirectoryExists(part)) (void)CreateDirectory(part);
    if (end == std::string::npos) break;
  }
  return DirectoryExists(folder);
}

}  // namespace platform
