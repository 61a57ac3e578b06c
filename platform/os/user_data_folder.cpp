/*
 * Works out the user's folders from the environment on each call, and creates folder chains and
 * program links at paths the caller gives.
 */
#include "platform/os/user_data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/os/disk.h"

namespace platform {

namespace {

// The folder an XDG variable names when it holds an absolute path, else `fallback` in the home.
std::string XdgFolder(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  if (value != nullptr && *value == '/') return value;
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : "") + fallback;
}

}  // namespace

std::string UserDataFolder() {
  return XdgFolder("XDG_DATA_HOME", "/.local/share");
}

std::string UserConfigFolder() {
  return XdgFolder("XDG_CONFIG_HOME", "/.config");
}

std::string UserProgramsFolder() {
  const std::string data = UserDataFolder();
  // Swaps the last part of the data folder: "/home/u/.local/share" gives "/home/u/.local/bin".
  return data.substr(0, data.find_last_of('/')) + "/bin";
}

bool LinkProgram(const std::string& program, const std::string& link) {
  struct stat status {};
  // lstat looks at the link itself, so a link whose target has gone is also found and replaced.
  if (::lstat(link.c_str(), &status) == 0) {
    if (!S_ISLNK(status.st_mode) || ::unlink(link.c_str()) != 0) return false;
  }
  return ::symlink(program.c_str(), link.c_str()) == 0;
}

bool CreateFolders(const std::string& folder) {
  for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
    const std::string part = folder.substr(0, end);
    // A failed creation is passed over because the check after the loop decides. For "/a/b" the
    // loop tries "/a", then "/a/b".
    if (!DirectoryExists(part)) (void)CreateDirectory(part);
    if (end == std::string::npos) break;
  }
  return DirectoryExists(folder);
}

}  // namespace platform
