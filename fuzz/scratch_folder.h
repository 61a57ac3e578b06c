#pragma once
// A private folder for the files that the loaders read: made on first use in $TMPDIR (or in
// /dev/shm, or /tmp), removed when the process ends.
#include <string>

namespace fuzz {

class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  // The folder's path, without a "/" at its end.
  const std::string& path() const { return path_; }
  // Writes `bytes` as the file `name` of the folder, replacing it; returns its path.
  std::string put(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

// The process's one scratch folder.
const ScratchFolder& Scratch();

// While it lives, the current directory is the scratch folder, for the loaders that read a file
// by its bare name; then it is the previous one again.
class InsideScratch {
 public:
  InsideScratch();
  InsideScratch(const InsideScratch&) = delete;
  InsideScratch& operator=(const InsideScratch&) = delete;
  ~InsideScratch();

 private:
  int previous_;  // a descriptor of the previous current directory
};

}  // namespace fuzz
