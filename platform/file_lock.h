#pragma once
// An advisory lock on a file that one process at a time may keep open for changes, held on a
// lock file beside it (the file itself is replaced at every save). It reaches every process that
// sees the folder, also on another machine where the file system passes locks on, and it goes
// when the process ends, however it ends.
#include <string>

namespace platform {

class FileLock {
 public:
  enum class Outcome {
    Taken,          // this object holds the lock now
    HeldElsewhere,  // another process holds it (the locks of one process share it)
    Unavailable,    // the folder or file system keeps no locks: nobody can hold one
  };

  FileLock() = default;
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  // Locks `name`'s lock file (`name` + kLockSuffix), after releasing the lock held before.
  [[nodiscard]] Outcome take(const std::string& name);
  void release();
  // The file whose lock is held; empty when none is.
  const std::string& file() const { return file_; }

  static constexpr const char* kLockSuffix = ".~lock";

 private:
  std::string file_;
};

}  // namespace platform
