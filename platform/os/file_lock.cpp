#include "platform/os/file_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <utility>

namespace platform {
namespace {

using Outcome = FileLock::Outcome;

// A lock file is made for every user who may take it after the holder, as far as the user's
// umask allows.
constexpr mode_t kLockFileMode = 0666;
// How often a lock is taken again when the name stopped naming the file that was locked (its
// holder removed it meanwhile) before the lock counts as held: someone is at it.
constexpr int kLockAttempts = 8;

bool noLocksSimulated = false;

// The lock files this process holds, with how many FileLocks share each: a process never
// conflicts with itself, and its lock goes only when its last holder lets go (a lock of the
// system goes with the first descriptor of the file that the process closes). A forked child
// holds none of its parent's locks.
struct HeldLock {
  int fd = -1;
  int holders = 0;
  pid_t process = -1;
};

std::map<std::string, HeldLock>& HeldLocks() {
  static std::map<std::string, HeldLock> held;
  return held;
}

// Whether `name` names the regular file open as `fd`, not a link or another file put there.
bool NamesOpenFile(const std::string& name, int fd) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 &&
         S_ISREG(named.st_mode) && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Why the lock file could not be opened for writing (`error`). Whatever stands at its name is
// held by someone; with nothing there, the folder takes no new file. A read-only file system
// lets nobody lock for writing.
Outcome OpenFailure(const std::string& lockName, int error) {
  struct stat st {};
  if (error != EROFS && ::lstat(lockName.c_str(), &st) == 0) return Outcome::HeldElsewhere;
  return Outcome::Unwritable;
}

Outcome LockOpenFile(int fd) {
  if (noLocksSimulated) return Outcome::Unavailable;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (::fcntl(fd, F_SETLK, &lock) == 0) return Outcome::Taken;
  return errno == EAGAIN || errno == EACCES ? Outcome::HeldElsewhere : Outcome::Unavailable;
}

Outcome Lock(const std::string& lockName) {
  auto& held = HeldLocks();
  if (auto it = held.find(lockName); it != held.end()) {
    if (it->second.process == ::getpid()) {
      ++it->second.holders;
      return Outcome::Taken;
    }
    ::close(it->second.fd);  // this child's copy of its parent's descriptor locks nothing
    held.erase(it);
  }
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    const int fd =
        ::open(lockName.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kLockFileMode);
    if (fd < 0) return OpenFailure(lockName, errno);
    const Outcome outcome = LockOpenFile(fd);
    if (outcome == Outcome::Taken && NamesOpenFile(lockName, fd)) {
      held[lockName] = {fd, 1, ::getpid()};
      return outcome;
    }
    ::close(fd);
    if (outcome != Outcome::Taken) return outcome;
    // The file that was locked is no longer the lock file (or never was one): the next attempt
    // opens what the name holds now, and finds a link or a folder held.
  }
  return Outcome::HeldElsewhere;
}

void Unlock(const std::string& lockName) {
  auto& held = HeldLocks();
  auto it = held.find(lockName);
  if (it == held.end() || it->second.process != ::getpid() || --it->second.holders > 0) return;
  // Removed while it is still locked, and only while the name still names it: a copy that opened
  // it meanwhile finds, once it holds the lock, that the name is gone or names a newer lock file,
  // and takes that one instead. So two copies never hold locks on different files.
  const int fd = it->second.fd;
  if (NamesOpenFile(lockName, fd)) ::unlink(lockName.c_str());
  ::close(fd);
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

void testing::SimulateNoFileLocks(bool on) {
  noLocksSimulated = on;
}

}  // namespace platform
