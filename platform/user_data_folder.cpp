#include "platform/user_data_folder.h"

#include <cstdlib>

#include "platform/disk.h"

namespace platform {

std::string UserDataFolder() {
  const char* value = std::getenv("XDG_DATA_HOME");
  if (value != nullptr && *value == '/') return value;
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : "") + "/.local/share";
}

bool CreateFolders(const std::string& folder) {
  for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
    const std::string part = folder.substr(0, end);
    if (!DirectoryExists(part)) (void)CreateDirectory(part);
    if (end == std::string::npos) break;
  }
  return DirectoryExists(folder);
}

}  // namespace platform
