#pragma once
// Another process that holds the lock of a book (platform::FileLock) while the object lives, as a
// second copy of a program on this or another machine would.
#include <sys/types.h>

#include <string>

namespace testsupport {

class OtherProcessLock {
 public:
  explicit OtherProcessLock(const std::string& file);
  ~OtherProcessLock();
  OtherProcessLock(const OtherProcessLock&) = delete;
  OtherProcessLock& operator=(const OtherProcessLock&) = delete;
  // Whether the other process took the lock.
  bool held() const { return held_; }

 private:
  pid_t pid_ = -1;
  bool held_ = false;
};

}  // namespace testsupport
