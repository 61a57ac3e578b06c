#include "platform/os/keep_aside.h"

#include "platform/os/file.h"

namespace platform {

std::string UnusedNameBeside(const std::string& file, const std::string& suffix) {
  std::string name = file + suffix;
  for (int n = 2; KindOfFile(name) != FileKind::None; ++n) name = file + suffix + std::to_string(n);
  return name;
}

std::string KeepAside(const std::string& file, const std::string& suffix) {
  const std::string kept = UnusedNameBeside(file, suffix);
  // A file that cannot be read or linked can only be moved.
  if (LinkFile(file, kept) || CopyFile(file, kept) || RenameFile(file, kept)) return kept;
  return {};
}

}  // namespace platform
