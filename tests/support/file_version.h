#pragma once
// A file's version on the disk: a file written whole is a new file under the old name, with a
// new inode; one left alone keeps its inode and its time.
#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace testsupport {

struct FileVersion {
  ino_t inode = 0;
  std::int64_t modified = 0;  // nanoseconds
  bool operator==(const FileVersion&) const = default;
};

inline FileVersion VersionOf(const std::string& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return {};
  return {st.st_ino, st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec};
}

}  // namespace testsupport
