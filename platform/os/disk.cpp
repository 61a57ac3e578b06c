/*
 * Wraps the POSIX folder calls behind ResolveName, so that a name given in another case still
 * reaches the existing entry. Failures come back as a plain false. OwnDirectory takes no name: it
 * reads the kernel's link to the running executable and falls back to "./".
 */
#include "platform/os/disk.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "platform/os/file.h"

namespace platform {

bool ListDirectory(const std::string& folder, std::vector<DirectoryEntry>& entries) {
  entries.clear();
  std::string resolved = ResolveName(folder);
  DIR* dir = ::opendir(resolved.c_str());
  if (!dir) return false;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    bool isDirectory = entry->d_type == DT_DIR;
    // Some file systems leave the type unknown. lstat, unlike stat, keeps a link to a folder from
    // counting as a folder.
    if (entry->d_type == DT_UNKNOWN) {
      struct stat st;
      isDirectory = ::lstat((resolved + "/" + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    entries.push_back({name, isDirectory});
  }
  ::closedir(dir);
  return true;
}

bool CreateDirectory(const std::string& folder) {
  return ::mkdir(ResolveName(folder).c_str(), 0777) == 0;
}

bool DirectoryExists(const std::string& folder) {
  struct stat st;
  return ::stat(ResolveName(folder).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool RemoveDirectory(const std::string& folder) {
  return ::rmdir(ResolveName(folder).c_str()) == 0;
}

bool MarkExecutable(const std::string& name) {
  std::string resolved = ResolveName(name);
  struct stat st;
  if (::stat(resolved.c_str(), &st) != 0) return false;
  mode_t mode = st.st_mode & 07777;
  // Execute follows read for group and others: 0644 becomes 0755, 0640 becomes 0750 and 0600
  // becomes 0700.
  mode |= S_IXUSR | ((mode & S_IRGRP) ? S_IXGRP : 0) | ((mode & S_IROTH) ? S_IXOTH : 0);
  return ::chmod(resolved.c_str(), mode) == 0;
}

std::string OwnDirectory() {
  char path[PATH_MAX];
  ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return "./";
  // readlink adds no final zero, so the length must bound the string.
  std::string own(path, static_cast<std::size_t>(length));
  return own.substr(0, own.find_last_of('/') + 1);
}

}  // namespace platform
