#include "platform/file_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <utility>

namespace platform {
namespace {

// The lock files this process holds, with how many FileLocks share each: a process never
// conflicts with itself, and its lock goes only when its last holder lets go (a lock of the
// system goes with the first descriptor of the file that the process closes).
struct HeldLock {
  int fd = -1;
  int holders = 0;
};

std::map<std::string, HeldLock>& HeldLocks() {
  static std::map<std::string, HeldLock> held;
  return held;
}

FileLock::Outcome Lock(const std::string& lockName) {
  auto& held = HeldLocks();
  if (auto it = held.find(lockName); it != held.end()) {
    ++it->second.holders;
    return FileLock::Outcome::Taken;
  }
  const int fd = ::open(lockName.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return FileLock::Outcome::Unavailable;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (::fcntl(fd, F_SETLK, &lock) != 0) {
    const int error = errno;
    ::close(fd);
    return error == EAGAIN || error == EACCES ? FileLock::Outcome::HeldElsewhere
                                              : FileLock::Outcome::Unavailable;
  }
  held[lockName] = {fd, 1};
  return FileLock::Outcome::Taken;
}

void Unlock(const std::string& lockName) {
  auto& held = HeldLocks();
  auto it = held.find(lockName);
  if (it == held.end() || --it->second.holders > 0) return;
  // The lock file stays: deleting it would let a second process lock a name that a third one
  // creates again.
  ::close(it->second.fd);
  held.erase(it);
}

}  // namespace

FileLock::FileLock(FileLock&& other) noexcept : file_(std::exchange(other.file_, {})) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    release();
    file_ = std::exchange(other.file_, {});
  }
  return *this;
}

FileLock::~FileLock() {
  release();
}

FileLock::Outcome FileLock::take(const std::string& name) {
  release();
  const Outcome outcome = Lock(name + kLockSuffix);
  if (outcome == Outcome::Taken) file_ = name;
  return outcome;
}

void FileLock::release() {
  if (!file_.empty()) Unlock(file_ + kLockSuffix);
  file_.clear();
}

}  // namespace platform
