#include "install/file_copier.h"

#include <strings.h>

#include <array>

#include "install/file_list.h"
#include "platform/file.h"
#include "platform/lz_expand.h"

namespace install {

bool IsDataFile(const std::string& name) {
  if (::strncasecmp(name.c_str(), "data", 4) == 0) return true;
  std::size_t dot = name.find('.');
  if (dot == std::string::npos) return false;
  std::string extension = name.substr(dot + 1, 3);
  static constexpr std::array kDataExtensions = {"DAT", "CNT", "SHR", "LST", "CMB", "CAT", "STD"};
  for (const char* data : kDataExtensions)
    if (::strcasecmp(extension.c_str(), data) == 0) return true;
  return false;
}

std::string CopyProgramFile(const std::string& sourceDirectory, const std::string& file,
                            const std::string& programDirectory) {
  std::string source = sourceDirectory + file;
  std::string name = platform::ExpandedName(source);
  if (!IsPlainFileName(name)) return {};
  std::string destination = programDirectory + name;
  if (platform::FileExists(destination) && IsDataFile(name)) return {};
  return platform::CopyExpanding(source, destination) ? name : std::string();
}

std::string BackupName(const std::string& executable) {
  return executable.substr(0, executable.find_last_of('.')) + ".ex$";
}

void BackUpExecutable(const std::string& directory, const std::string& executable) {
  std::string backup = directory + BackupName(executable);
  (void)platform::DeleteFile(backup);
  (void)platform::RenameFile(directory + executable, backup);
}

}  // namespace install
