// Settings files that were not read whole: kept aside as <name>.bad before their first
// replacement, on any file system, and never replaced when they cannot be kept; and a file that
// holds the bytes to be written already, left as it is.
#include "core/settings_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include "platform/testing/file_faults.h"
#include "tests/support/file_version.h"
#include "tests/support/hex.h"

namespace core {
namespace {

using testsupport::TempFolder;
using testsupport::VersionOf;

constexpr const char* kName = "colors.lst";

// Reads the file as a loader of a 4-byte block does; true when the file was there.
bool LoadBlock(const std::string& name) {
  std::string bytes;
  if (!ReadSettingsFile(name, bytes)) return false;
  SettingsFileReadWhole(name, bytes.size() == 4);
  return true;
}

TEST(SettingsFile, OneNotReadWholeIsKeptAsideOnceWhateverTheFileSystemAllows) {
  const struct {
    const char* name;
    bool noHardLinks;
    bool fullDisk;
  } cases[] = {
      {"hard links", false, false},
      {"a copy, as on FAT", true, false},
      {"moved, on a full FAT stick", true, true},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    folder.write(kName, "cut");
    ASSERT_TRUE(LoadBlock(kName));
    platform::testing::SimulateNoHardLinks(c.noHardLinks);
    platform::testing::SimulateFullDisk(c.fullDisk);
    EXPECT_EQ(WriteSettingsFile(kName, "next"), !c.fullDisk) << c.name;
    platform::testing::ClearFileFaults();
    EXPECT_EQ(folder.read(std::string(kName) + ".bad"), "cut") << c.name;
    // The damaged file is kept once; later writes replace what the program wrote.
    EXPECT_TRUE(WriteSettingsFile(kName, "last")) << c.name;
    EXPECT_EQ(folder.read(kName), "last") << c.name;
    EXPECT_FALSE(folder.exists(std::string(kName) + ".bad2")) << c.name;
  }
}

TEST(SettingsFile, AnEarlierKeptFileAndAWholeFileAreLeftAlone) {
  TempFolder folder;
  folder.write(kName, "cut");
  folder.write(std::string(kName) + ".bad", "older");
  ASSERT_TRUE(LoadBlock("COLORS.LST"));  // any spelling names the same file
  ASSERT_TRUE(WriteSettingsFile(kName, "next"));
  EXPECT_EQ(folder.read(std::string(kName) + ".bad"), "older");
  EXPECT_EQ(folder.read(std::string(kName) + ".bad2"), "cut");

  // Read whole (mended meanwhile): replaced as any file is.
  TempFolder other;
  other.write(kName, "cut");
  ASSERT_TRUE(LoadBlock(kName));
  other.write(kName, "good");
  ASSERT_TRUE(LoadBlock(kName));
  ASSERT_TRUE(WriteSettingsFile(kName, "next"));
  EXPECT_FALSE(other.exists(std::string(kName) + ".bad"));
  // Nor is a missing file anything to keep.
  EXPECT_FALSE(LoadBlock("missing.opt"));
  ASSERT_TRUE(WriteSettingsFile("missing.opt", "new!"));
  EXPECT_FALSE(other.exists("missing.opt.bad"));
}

TEST(SettingsFile, AFileThatCannotBeReadIsKeptAndOneThatCannotBeKeptStays) {
  TempFolder folder;
  folder.write(kName, "good");
  platform::testing::SimulateUnreadableFile(folder.file(kName));
  EXPECT_FALSE(LoadBlock(folder.file(kName)));
  platform::testing::ClearFileFaults();
  platform::testing::SimulateReadOnlyFolders(true);
  EXPECT_FALSE(WriteSettingsFile(kName, "next"));
  platform::testing::ClearFileFaults();
  EXPECT_EQ(folder.read(kName), "good");
  // The next write keeps it first.
  ASSERT_TRUE(WriteSettingsFile(kName, "next"));
  EXPECT_EQ(folder.read(std::string(kName) + ".bad"), "good");
  EXPECT_EQ(folder.read(kName), "next");
}

TEST(SettingsFile, OnlyAFileWhoseBytesWouldChangeIsWritten) {
  const struct {
    const char* name;
    const char* bytes;
    bool written;
  } cases[] = {
      {"the same bytes", "held", false},
      {"other bytes of the same length", "hold", true},
      {"more bytes", "held!", true},
      {"fewer bytes", "hel", true},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    folder.write(kName, "held");
    ASSERT_TRUE(LoadBlock(kName));
    // An old time, which no write of this run can give the file.
    const timespec old[2] = {{946684800, 0}, {946684800, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, kName, old, 0), 0);
    const testsupport::FileVersion before = VersionOf(folder.file(kName));
    EXPECT_TRUE(WriteSettingsFile(kName, c.bytes)) << c.name;
    EXPECT_EQ(folder.read(kName), c.bytes) << c.name;
    EXPECT_EQ(VersionOf(folder.file(kName)) != before, c.written) << c.name;
  }
}

TEST(SettingsFile, AFileNotReadWholeThatHoldsTheBytesNowIsLeftAsItIs) {
  TempFolder folder;
  folder.write(kName, "cut");
  ASSERT_TRUE(LoadBlock(kName));
  folder.write(kName, "next");  // mended meanwhile to what the program writes
  const testsupport::FileVersion before = VersionOf(folder.file(kName));
  ASSERT_TRUE(WriteSettingsFile(kName, "next"));
  EXPECT_EQ(VersionOf(folder.file(kName)), before);
  EXPECT_FALSE(folder.exists(std::string(kName) + ".bad"));
  // It counts as whole from now on: a later change replaces it without keeping it aside.
  ASSERT_TRUE(WriteSettingsFile(kName, "last"));
  EXPECT_EQ(folder.read(kName), "last");
  EXPECT_FALSE(folder.exists(std::string(kName) + ".bad"));
}

}  // namespace
}  // namespace core
