#pragma once
// Another process that holds the lock of a book (platform::FileLock) while the object lives, as a
// second copy of a program on this or another machine would, run by this user or another one.
#include <sys/types.h>

#include <optional>
#include <string>

namespace testsupport {

// An account other than this process's, as a second user of a shared folder.
struct OtherUser {
  uid_t uid;
  gid_t gid;
};
// The account "nobody", when this process may run as it (only root may).
std::optional<OtherUser> SecondUser();
// Makes the calling process (a forked child) that user; false when it could not become it.
bool BecomeUser(const OtherUser& user);

class OtherProcessLock {
 public:
  // The process runs as `user`, as this process's own user when none is given.
  explicit OtherProcessLock(const std::string& file, std::optional<OtherUser> user = {});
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
