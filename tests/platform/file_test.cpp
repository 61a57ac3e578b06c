// The settings helper on file systems that keep less than a Linux disk does.
#include "platform/os/file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/file_faults.h"
#include "tests/support/hex.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A file system that cannot set modes (FAT through FUSE says ENOSYS) still takes the new file;
// one that keeps modes gives the new file the old one's; a failing disk fails the write.
TEST(WholeFile, ModesAreKeptWhereTheFileSystemHasThem) {
  struct Case {
    const char* what;
    int refusal;  // what fchmod and fchown fail with, 0 for none
    bool written;
  };
  const Case cases[] = {
      {"modes kept", 0, true},
      {"FAT through FUSE", ENOSYS, true},
      {"a file system without modes", ENOTSUP, true},
      {"modes that are not the user's to set", EPERM, true},
      {"a failing disk", EIO, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempFolder folder;
    folder.write("CAR.opt", "old");
    fs::permissions(folder.path() / "CAR.opt", fs::perms::owner_read | fs::perms::owner_write);
    testing::SimulateRefusedModes(c.refusal);
    const bool written = WriteWholeFile("CAR.opt", "new");
    testing::ClearFileFaults();
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(folder.read("CAR.opt"), c.written ? "new" : "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1) << "a temporary left";
    if (c.refusal == 0) {
      EXPECT_EQ(fs::status(folder.path() / "CAR.opt").permissions(),
                fs::perms::owner_read | fs::perms::owner_write);
    }
  }
}

// Settings files written together, stopped dead after each step that writing them takes, as a
// killed process leaves them: every file holds its old bytes or its new ones, whole. Written
// together they take one step fewer each than alone: their folder is flushed once.
TEST(WholeFile, FilesWrittenTogetherAreOldOrNewWholeWhereverTheyStop) {
  const std::vector<std::string> names = {"color.lst", "car.cat", "CAR.opt"};
  const auto writeOld = [&](const testsupport::TempFolder& folder) {
    for (const std::string& name : names) folder.write(name, "old " + name);
  };
  int alone = 0;
  {
    testsupport::TempFolder folder;
    writeOld(folder);
    testing::ClearFileFaults();
    for (const std::string& name : names) ASSERT_TRUE(WriteWholeFile(name, "new " + name));
    alone = testing::StepsTaken();
  }
  for (int stop = 0;; ++stop) {
    SCOPED_TRACE(stop);
    testsupport::TempFolder folder;
    writeOld(folder);
    testing::ClearFileFaults();
    testing::StopAfterSteps(stop);
    bool all = true;
    {
      DurableTogether together;
      for (const std::string& name : names) all = WriteWholeFile(name, "new " + name) && all;
      all = together.finish() && all;
    }
    const int steps = testing::StepsTaken();
    testing::ClearFileFaults();
    for (const std::string& name : names) {
      const std::string now = folder.read(name);
      EXPECT_TRUE(now == "old " + name || now == "new " + name) << name << ": " << now;
    }
    if (all) {
      for (const std::string& name : names) EXPECT_EQ(folder.read(name), "new " + name);
      EXPECT_EQ(steps, alone - static_cast<int>(names.size()) + 1);
      break;
    }
  }
}

}  // namespace
}  // namespace platform
