#pragma once
// An advisory lock on a file that one process at a time may keep open for changes, held on a
// lock file beside it (the file itself is replaced at every save). It reaches every process that
// sees the folder, also on another machine where the file system passes locks on, and it goes
// when the process ends, however it ends. A process that lets go of it removes the lock file.
#include <string>

namespace platform {

class FileLock {
 public:
  enum class Outcome {
    Taken,  // this object holds the lock now
    // Another process holds it (the locks of one process share it), or something that cannot
    // be locked stands at the lock file's name (another user's lock file, a link, a folder):
    // that is held by someone all the same.
    HeldElsewhere,
    Unavailable,  // the file system keeps no locks: nobody can hold one
    // No lock file can be made: the folder takes no new file (read-only, not the user's, full),
    // so no book there can be saved from here either.
    Unwritable,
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

namespace testing {
// The file system refuses every lock as one that keeps none does (ENOLCK): every take is
// Unavailable until it is switched off again.
void SimulateNoFileLocks(bool on);
}  // namespace testing

}  // namespace platform
