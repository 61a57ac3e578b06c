// The user's programs folder beside the data folder, and the links put there: an earlier link is
// replaced, a file of the user's own never is.
#include "platform/os/user_data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh folder, and XDG_DATA_HOME points into it, so the user's own folders stay
// untouched.
class UserFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    // `mkdtemp` replaces the X characters in place, so the string must be writable; afterwards it
    // holds the path of the new folder.
    std::string pattern = (fs::temp_directory_path() / "user_folders.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    if (const char* before = std::getenv("XDG_DATA_HOME")) before_ = before;
    ::setenv("XDG_DATA_HOME", (root_ / "local/share").c_str(), 1);
  }
  // A variable that was not set before is removed again, not left as an empty one.
  void TearDown() override {
    if (before_) {
      ::setenv("XDG_DATA_HOME", before_->c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    fs::remove_all(root_);
  }
  fs::path root_;
  std::optional<std::string> before_;
};

TEST_F(UserFolders, ProgramsFolderIsBesideTheDataFolderAndIsMadeWhole) {
  // The data folder is local/share, so its neighbour is local/bin. Neither "local" nor "bin"
  // exists yet, so `CreateFolders` has to make both levels.
  EXPECT_EQ(UserProgramsFolder(), (root_ / "local/bin").string());
  EXPECT_TRUE(CreateFolders(UserProgramsFolder()));
  EXPECT_TRUE(fs::is_directory(root_ / "local/bin"));
  EXPECT_TRUE(CreateFolders(UserProgramsFolder()));  // already there
}

TEST_F(UserFolders, LinkReplacesAnEarlierLinkButNoFile) {
  const fs::path link = root_ / "fendal";
  // The targets do not have to exist: `read_symlink` returns the stored path without following it.
  EXPECT_TRUE(LinkProgram("/first/fendal", link.string()));
  EXPECT_TRUE(LinkProgram("/second/fendal", link.string()));
  EXPECT_EQ(fs::read_symlink(link), "/second/fendal");
  const fs::path own = root_ / "pathwik";
  std::ofstream(own) << "the user's own";
  EXPECT_FALSE(LinkProgram("/second/pathwik", own.string()));
  // `symlink_status` does not follow links, so a link put in place of the file would not pass as a
  // regular file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(own)));
}

}  // namespace
}  // namespace platform
