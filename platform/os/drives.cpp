/*
 * Translates between drive-letter paths and host paths. DriveMap builds the table of letters
 * afresh on each call, from HOME and the settings file or from the table a test has set, so an
 * edited settings file takes effect at the next call. DriveFolder looks a letter up there and
 * strips final slashes; the other lookups go through it and take an empty folder to mean that the
 * drive does not exist.
 */
#include "platform/os/drives.h"

#include <sys/statvfs.h>

#include <cctype>
#include <cstdlib>
#include <vector>

#include "platform/os/file.h"

namespace platform {
namespace {

// Being optional, it tells "no table set" from an empty table, which means that no drive exists.
std::optional<std::map<char, std::string>> testFolders;
std::map<char, std::optional<std::uint64_t>> testFreeSpace;

std::string ConfigFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // The XDG rules make a relative path here invalid, so it is ignored in favour of HOME.
  if (config && *config == '/') return config;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.config";
}

// The letters and folders in force: C: at home, then the settings file's lines.
std::map<char, std::string> DriveMap() {
  if (testFolders) return *testFolders;
  std::map<char, std::string> folders;
  if (const char* home = std::getenv("HOME"); home && *home == '/') folders['C'] = home;
  std::string settings;
  if (!ReadWholeFile(ConfigFolder() + "/carbooks/drives", settings)) return folders;
  std::size_t start = 0;
  while (start < settings.size()) {
    std::size_t end = settings.find('\n', start);
    if (end == std::string::npos) end = settings.size();
    std::string line = settings.substr(start, end - start);
    start = end + 1;
    if (line.ends_with('\r')) line.pop_back();
    if (line.size() < 2 || line[1] != '=' || !std::isalpha(static_cast<unsigned char>(line[0])))
      continue;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
    std::string folder = line.substr(2);
    // An empty or relative folder takes the letter away, even the C: that came from HOME. Lines
    // apply in order, so the last one for a letter wins.
    if (folder.empty() || folder[0] != '/')
      folders.erase(letter);
    else
      folders[letter] = folder;
  }
  return folders;
}

char Upper(char letter) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

}  // namespace

std::string DriveFolder(char letter) {
  std::map<char, std::string> folders = DriveMap();
  auto found = folders.find(Upper(letter));
  if (found == folders.end()) return {};
  std::string folder = found->second;
  while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
  return folder;
}

bool DriveExists(char letter) {
  return !DriveFolder(letter).empty();
}

std::optional<std::uint64_t> DriveFreeSpace(char letter) {
  std::string folder = DriveFolder(letter);
  if (folder.empty()) return std::nullopt;
  // Looked up only once the drive is known to exist. A stored nullopt is returned as "unknown" and
  // does not fall through to statvfs.
  if (auto set = testFreeSpace.find(Upper(letter)); set != testFreeSpace.end()) return set->second;
  struct statvfs fs;
  if (::statvfs(folder.c_str(), &fs) != 0) return std::nullopt;
  // Blocks open to ordinary users times the block unit: 1000 blocks of 4096 give 4096000. The cast
  // comes first so that the product is formed in 64 bits.
  return static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
}

std::string HostPath(const std::string& drivePath) {
  if (drivePath.size() < 2 || drivePath[1] != ':') return {};
  std::string folder = DriveFolder(drivePath[0]);
  if (folder.empty()) return {};
  std::vector<std::string> names;
  std::string name;
  // Ends one name. With C: at /home/u, "C:\A\..\B\" pushes A, pops it, pushes B and yields
  // "/home/u/B/"; a ".." with no name left is dropped, which keeps the path inside the drive.
  auto take = [&] {
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    name.clear();
  };
  for (char c : drivePath.substr(2)) {
    if (c == '\\' || c == '/')
      take();
    else
      name += c;
  }
  take();
  // A root folder becomes empty here, so that the loop gives "/X" and not "//X".
  std::string path = folder == "/" ? "" : folder;
  for (const std::string& n : names) path += "/" + n;
  bool finalSeparator = drivePath.ends_with('\\') || drivePath.ends_with('/');
  if (finalSeparator || path.empty()) path += "/";
  return path;
}

char DriveOfHostPath(const std::string& hostPath) {
  char best = 0;
  std::size_t bestLength = 0;
  for (const auto& [letter, unused] : DriveMap()) {
    std::string folder = DriveFolder(letter);
    // The added slash keeps /home/user2 from counting as inside /home/user.
    std::string prefix = folder == "/" ? "/" : folder + "/";
    bool inside = hostPath == folder || hostPath.starts_with(prefix);
    // On equal length the later letter wins: C: and D: on the same folder give D.
    if (inside && folder.size() >= bestLength) {
      best = letter;
      bestLength = folder.size();
    }
  }
  return best;
}

namespace testing {
void SetDriveMap(const std::map<char, std::string>& folders) {
  std::map<char, std::string> upper;
  // Keys that differ only in case fall together; the lower-case one is visited later and wins.
  for (const auto& [letter, folder] : folders) upper[Upper(letter)] = folder;
  testFolders = upper;
}
void SetDriveFreeSpace(char letter, std::optional<std::uint64_t> bytes) {
  testFreeSpace[Upper(letter)] = bytes;
}
void ClearDriveMap() {
  testFolders.reset();
  testFreeSpace.clear();
}
}  // namespace testing

}  // namespace platform
