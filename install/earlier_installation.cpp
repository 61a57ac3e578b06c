/*
 * Looks for the directory that holds an executable by walking the folder trees of the drives
 * recursively. Each step carries the same directory twice: as a host path, which reads the disk,
 * and as a drive path, which becomes the answer. The first hit ends the recursion and the loop
 * over the drives.
 */
#include "install/earlier_installation.h"

#include <cctype>
#include <vector>

#include "platform/os/disk.h"
#include "platform/os/drives.h"
#include "platform/os/file.h"

namespace install {
namespace {

// Depth-first below the host folder `folder` ("/" at its end); `found` takes the drive path.
bool SearchFolder(const std::string& folder, const std::string& drivePath,
                  const std::string& executable, std::string& found) {
  if (platform::FileExists(folder + executable)) {
    found = drivePath;
    return true;
  }
  std::vector<platform::DirectoryEntry> entries;
  // A folder that cannot be listed counts as one without the file, and the search goes on with its
  // siblings.
  if (!platform::ListDirectory(folder, entries)) return false;
  for (const platform::DirectoryEntry& entry : entries) {
    if (!entry.isDirectory || entry.name.starts_with('.') ||
        entry.name.find('.') != std::string::npos)
      continue;
    if (SearchFolder(folder + entry.name + "/", drivePath + entry.name + "\\", executable, found))
      return true;
  }
  return false;
}

bool SearchDrive(char drive, const std::string& executable, std::string& found) {
  std::string folder = platform::DriveFolder(drive);
  if (folder.empty()) return false;
  // SearchFolder appends names directly, so the folder must end with "/".
  if (!folder.ends_with('/')) folder += '/';
  return SearchFolder(folder, std::string(1, drive) + ":\\", executable, found);
}

}  // namespace

std::string FindEarlierInstallation(const std::string& executable, char ownDrive) {
  std::string found;
  char own = static_cast<char>(std::toupper(static_cast<unsigned char>(ownDrive)));
  // For 'd' the order is D, C, E to Z; for 'a' it is plainly C to Z.
  bool ownSearched = own >= 'C' && own <= 'Z';
  if (ownSearched && SearchDrive(own, executable, found)) return found;
  for (char drive = 'C'; drive <= 'Z'; ++drive) {
    if (ownSearched && drive == own) continue;
    if (SearchDrive(drive, executable, found)) return found;
  }
  return {};
}

}  // namespace install
