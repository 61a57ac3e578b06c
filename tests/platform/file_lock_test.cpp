// The lock of a book: one process at a time holds it, whatever stands at the lock file's name,
// whoever else uses the folder; a process that lets go of it leaves no lock file behind.
#include "platform/os/file_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "tests/support/hex.h"
#include "tests/support/other_process_lock.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Outcome = FileLock::Outcome;
using testsupport::OtherUser;
using testsupport::TempFolder;

constexpr const char* kLockName = "DATA.dat.~lock";

bool Stands(const TempFolder& folder, const char* name) {
  return fs::symlink_status(folder.path() / name).type() != fs::file_type::not_found;
}

// What a take of `file`'s lock gives in a process of its own, run as `user` when one is given;
// that process lets go of the lock and ends as a program does.
std::optional<Outcome> OutcomeInOtherProcess(const std::string& file,
                                             std::optional<OtherUser> user = {}) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (user && !testsupport::BecomeUser(*user)) ::_exit(100);
    FileLock lock;
    const Outcome outcome = lock.take(file);
    lock.release();
    ::_exit(static_cast<int>(outcome));
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) > static_cast<int>(Outcome::Unwritable)) {
    return std::nullopt;
  }
  return static_cast<Outcome>(WEXITSTATUS(status));
}

TEST(FileLock, ALockLetGoLeavesNoFileBehind) {
  TempFolder folder;
  const std::string book = folder.file("DATA.dat");
  {
    FileLock first;
    ASSERT_EQ(first.take(book), Outcome::Taken);
    EXPECT_TRUE(folder.exists(kLockName));
    {
      FileLock second;  // the locks of one process share the file
      ASSERT_EQ(second.take(book), Outcome::Taken);
    }
    EXPECT_TRUE(folder.exists(kLockName));
    EXPECT_EQ(OutcomeInOtherProcess(book), Outcome::HeldElsewhere);
  }
  EXPECT_FALSE(folder.exists(kLockName));
  // Another process's clean end takes its lock file with it too.
  EXPECT_EQ(OutcomeInOtherProcess(book), Outcome::Taken);
  EXPECT_FALSE(folder.exists(kLockName));
}

TEST(FileLock, ALockFileLeftByAProcessThatDiedIsTaken) {
  TempFolder folder;
  const std::string book = folder.file("DATA.dat");
  {
    testsupport::OtherProcessLock killed(book);
    ASSERT_TRUE(killed.held());
  }
  ASSERT_TRUE(folder.exists(kLockName));
  FileLock lock;
  EXPECT_EQ(lock.take(book), Outcome::Taken);
}

// A lock file that someone removed and made again while this process held the lock is the new
// holder's: letting go leaves it.
TEST(FileLock, LettingGoLeavesALockFileThatIsNoLongerItsOwn) {
  TempFolder folder;
  FileLock lock;
  ASSERT_EQ(lock.take(folder.file("DATA.dat")), Outcome::Taken);
  fs::remove(folder.path() / kLockName);
  folder.write(kLockName, "newer");
  lock.release();
  EXPECT_EQ(folder.read(kLockName), "newer");
}

TEST(FileLock, WhatCannotBeLockedAtItsNameCountsAsHeld) {
  struct Case {
    const char* what;
    std::function<void(const TempFolder&)> plant;
    bool asRoot;  // root may write into any file
  };
  const std::vector<Case> cases = {
      {"a link to nowhere",
       [](const TempFolder& f) { fs::create_symlink(f.file("nowhere"), f.path() / kLockName); },
       true},
      {"a link to a file",
       [](const TempFolder& f) {
         f.write("other", "x");
         fs::create_symlink(f.file("other"), f.path() / kLockName);
       },
       true},
      {"a folder", [](const TempFolder& f) { fs::create_directory(f.path() / kLockName); }, true},
      {"a lock file that may not be written",
       [](const TempFolder& f) {
         f.write(kLockName, "");
         fs::permissions(f.path() / kLockName, fs::perms::owner_read);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.asRoot && ::geteuid() == 0) continue;
    TempFolder folder;
    c.plant(folder);
    const fs::file_status before = fs::symlink_status(folder.path() / kLockName);
    {
      FileLock lock;
      EXPECT_EQ(lock.take(folder.file("DATA.dat")), Outcome::HeldElsewhere);
      EXPECT_TRUE(lock.file().empty());
    }
    EXPECT_EQ(fs::symlink_status(folder.path() / kLockName).type(), before.type());
    EXPECT_FALSE(Stands(folder, "nowhere"));
  }
}

// Many processes take and let go of one lock as fast as they can, each making a mark of its
// own while it holds the lock: no mark ever finds another one there.
TEST(FileLock, NoTwoProcessesHoldItAtOnce) {
  constexpr int kProcesses = 4;
  constexpr int kRounds = 400;
  TempFolder folder;
  const std::string book = folder.file("DATA.dat");
  const std::string mark = folder.file("held");
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t child = ::fork();
    if (child == 0) {
      int overlaps = 0;
      for (int round = 0; round < kRounds; ++round) {
        FileLock lock;
        if (lock.take(book) != Outcome::Taken) continue;
        const int fd = ::open(mark.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
        if (fd < 0) {
          ++overlaps;
          continue;
        }
        ::close(fd);
        ::unlink(mark.c_str());
      }
      ::_exit(overlaps > 0 ? 1 : 0);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_FALSE(folder.exists(kLockName));
}

TEST(FileLock, AFileSystemWithoutLocksHoldsNone) {
  TempFolder folder;
  testing::SimulateNoFileLocks(true);
  FileLock lock;
  EXPECT_EQ(lock.take(folder.file("DATA.dat")), Outcome::Unavailable);
  testing::SimulateNoFileLocks(false);
  EXPECT_TRUE(lock.file().empty());
  EXPECT_EQ(OutcomeInOtherProcess(folder.file("DATA.dat")), Outcome::Taken);
}

TEST(FileLock, AFolderThatTakesNoNewFileHasNoLockToHold) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into every folder; see the second user";
  TempFolder folder;
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  FileLock lock;
  EXPECT_EQ(lock.take(folder.file("DATA.dat")), Outcome::Unwritable);
  fs::permissions(folder.path(), fs::perms::owner_all);
}

// Two users share a folder that both may write: a lock file is its maker's, and the other user's
// process cannot open it for writing. That lock is held all the same.
TEST(FileLock, TwoUsersOnASharedFolder) {
  const std::optional<OtherUser> second = testsupport::SecondUser();
  if (!second) GTEST_SKIP() << "only root may run a process as a second user";
  TempFolder folder;
  fs::permissions(folder.path(), fs::perms::all);
  const std::string book = folder.file("DATA.dat");
  {
    testsupport::OtherProcessLock first(book);
    ASSERT_TRUE(first.held());
    EXPECT_EQ(OutcomeInOtherProcess(book, second), Outcome::HeldElsewhere);
  }
  // The first user's copy died: its lock file stays, and nothing tells it from a held one.
  EXPECT_EQ(OutcomeInOtherProcess(book, second), Outcome::HeldElsewhere);
  fs::remove(folder.path() / kLockName);
  {
    testsupport::OtherProcessLock secondUsers(book, second);
    ASSERT_TRUE(secondUsers.held());
    EXPECT_EQ(OutcomeInOtherProcess(book), Outcome::HeldElsewhere);
  }
  fs::remove(folder.path() / kLockName);
  // Each user's clean end leaves the folder to the other.
  EXPECT_EQ(OutcomeInOtherProcess(book, second), Outcome::Taken);
  EXPECT_EQ(OutcomeInOtherProcess(book), Outcome::Taken);
  EXPECT_FALSE(folder.exists(kLockName));
  // A folder that the second user may not write into has no lock file to be held.
  fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
  EXPECT_EQ(OutcomeInOtherProcess(book, second), Outcome::Unwritable);
}

}  // namespace
}  // namespace platform
