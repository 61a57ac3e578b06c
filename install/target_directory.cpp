/*
 * Checks a typed DOS directory and creates it level by level. Paths keep their drive form here and
 * are turned into host paths only when the disk is touched. The checks expect a final backslash,
 * which WithBackslash() supplies.
 */
#include "install/target_directory.h"

#include <cctype>
#include <optional>

#include "platform/os/disk.h"
#include "platform/os/drives.h"

namespace install {
namespace {

constexpr std::size_t kPieceLength = 8;

bool NameIsValid(const std::string& directory) {
  if (directory.size() < 3 || !std::isalpha(static_cast<unsigned char>(directory[0])) ||
      directory[1] != ':')
    return false;
  if (directory.find_first_of(" \"+,;<=>[]|") != std::string::npos) return false;
  std::size_t start = 2;
  for (;;) {
    std::size_t end = directory.find('\\', start);
    std::size_t length = (end == std::string::npos ? directory.size() : end) - start;
    // Each piece between backslashes may have eight characters, a dot included. "C:\MYDIR\" gives
    // lengths 0, 5 and 0; empty pieces pass.
    if (length > kPieceLength) return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

}  // namespace

std::string WithBackslash(const std::string& directory) {
  return directory.ends_with('\\') ? directory : directory + "\\";
}

const Message* CheckTargetDirectory(const std::string& directory, std::uint64_t needed) {
  char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(directory[0])));
  // The drive is checked before space and name, so "A:\" is refused for its letter. A drive whose
  // free space cannot be read counts as full.
  if (static_cast<unsigned char>(drive) < 'C') return &kInvalidDrive;
  std::optional<std::uint64_t> free = platform::DriveFreeSpace(drive);
  if (!free || *free < needed) return &kNotEnoughSpace;
  if (!NameIsValid(directory)) return &kInvalidName;
  return nullptr;
}

bool CreateDriveDirectory(const std::string& directory) {
  std::string host = platform::HostPath(directory);
  return !host.empty() && platform::CreateDirectory(host);
}

bool DriveDirectoryExists(const std::string& directory) {
  std::string host = platform::HostPath(directory);
  return !host.empty() && platform::DirectoryExists(host);
}

bool CreateTargetDirectory(const std::string& directory,
                           const std::vector<std::string>& programDirectories,
                           std::string& lastTried, std::vector<std::string>& created) {
  auto create = [&](const std::string& level) {
    lastTried = level;
    bool made = CreateDriveDirectory(level);
    if (made) created.push_back(level);
    return made;
  };
  bool failed = false;
  for (std::size_t slash = directory.find('\\'); slash != std::string::npos;) {
    slash = directory.find('\\', slash + 1);
    if (slash == std::string::npos) break;
    // Overwritten at each level, so only the deepest one decides: for "C:\A\B\" an existing "C:\A"
    // does not matter once "C:\A\B" is made. A bare "C:\" creates nothing and succeeds.
    failed = !create(directory.substr(0, slash));
  }
  for (const std::string& program : programDirectories)
    if (!create(program)) failed = true;
  return failed;
}

}  // namespace install
