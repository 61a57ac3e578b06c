/*
 * Forks a child that may first switch to another user, then takes the file's lock and reports the
 * result as one byte through a pipe. The constructor blocks on that byte, so held() is settled
 * when it returns. The child then sleeps until the destructor kills and reaps it.
 */
#include "tests/support/other_process_lock.h"

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/os/file_lock.h"

namespace testsupport {

std::optional<OtherUser> SecondUser() {
  const passwd* nobody = ::getpwnam("nobody");
  if (::geteuid() != 0 || nobody == nullptr || nobody->pw_uid == 0) return std::nullopt;
  return OtherUser{nobody->pw_uid, nobody->pw_gid};
}

bool BecomeUser(const OtherUser& user) {
  // Groups and gid go first: once setuid has given up root, the other two calls would be refused.
  return ::setgroups(0, nullptr) == 0 && ::setgid(user.gid) == 0 && ::setuid(user.uid) == 0;
}

OtherProcessLock::OtherProcessLock(const std::string& file, std::optional<OtherUser> user) {
  int ready[2];
  if (::pipe(ready) != 0) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    platform::FileLock lock;
    const bool taken =
        (!user || BecomeUser(*user)) && lock.take(file) == platform::FileLock::Outcome::Taken;
    const char report = taken ? 1 : 0;
    if (::write(ready[1], &report, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  ::close(ready[1]);  // a child that ends early ends the read
  char taken = 0;
  held_ = pid_ > 0 && ::read(ready[0], &taken, 1) == 1 && taken == 1;
  ::close(ready[0]);
}

OtherProcessLock::~OtherProcessLock() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
}

}  // namespace testsupport
