#include "install/file_copier.h"
#include "install/installation.h"
#include "install_fixture.h"
#include "platform/file_faults.h"
#include "platform/lz_expand.h"

namespace install_test {
namespace {

using install::Installation;
using install::Mode;
using Outcome = install::Installation::Outcome;

class CopyingTest : public InstallTest {
 protected:
  // Ticks until the installation ends, collecting the progress after each tick.
  static std::vector<int> TickToTheEnd(Installation& installation) {
    std::vector<int> progress = {installation.progress()};
    for (int tick = 0; tick < 100 && !installation.tick(); ++tick)
      progress.push_back(installation.progress());
    return progress;
  }
};

TEST_F(CopyingTest, DataFilesAreNeverOverwritten) {
  struct Case {
    const char* name;
    bool data;
  } cases[] = {{"DATA.DAT", true},     {"data1.rpt", true},   {"car.cat", true}, {"X.Dat", true},
               {"COLOR.LST", true},    {"a.cnt", true},       {"b.SHR", true},   {"c.cmb", true},
               {"regtrips.std", true}, {"README.TXT", false}, {"fendal", false}, {"a.b.dat", false},
               {"x.datx", true},       {"x.da", false},       {"CAR.opt", false}};
  for (const Case& c : cases) EXPECT_EQ(install::IsDataFile(c.name), c.data) << c.name;

  fs::path program = driveC_ / "CAR";
  for (const char* name : {"DATA.DAT", "README.TXT", "data1.rpt"}) {
    Write(disk_ / name, std::string("new ") + name);
    Write(program / name, "the user's");
  }
  Write(disk_ / "NEW.DAT", "new");
  for (const char* name : {"DATA.DAT", "README.TXT", "data1.rpt", "NEW.DAT"})
    install::CopyProgramFile(source_, name, program.string() + "/");
  EXPECT_EQ(Read(program / "DATA.DAT"), "the user's");
  EXPECT_EQ(Read(program / "data1.rpt"), "the user's");
  EXPECT_EQ(Read(program / "README.TXT"), "new README.TXT");
  EXPECT_EQ(Read(program / "NEW.DAT"), "new") << "a data file that is not there yet is copied";
}

TEST_F(CopyingTest, CompressedFileIsExpandedUnderItsRecordedName) {
  std::string content;
  for (int i = 0; i < 5000; ++i) content += static_cast<char>((i * 7) % 256);
  Write(disk_ / "FENDAL.HLP", content);
  fs::path compressed = Compress(disk_ / "FENDAL.HLP");
  EXPECT_TRUE(platform::IsCompressed(compressed));
  EXPECT_EQ(platform::ExpandedName(compressed), "FENDAL.HLP");
  EXPECT_EQ(platform::ExpandedSize(compressed), 5000);
  Write(disk_ / "PLAIN.TXT_", "not compressed");
  EXPECT_EQ(platform::ExpandedName(disk_ / "PLAIN.TXT_"), "PLAIN.TXT_");

  fs::path program = driveC_ / "CAR";
  fs::create_directories(program);
  EXPECT_EQ(install::CopyProgramFile(source_, "fendal.hlp_", program.string() + "/"), "FENDAL.HLP");
  EXPECT_TRUE(Read(program / "FENDAL.HLP") == content) << "expanded byte for byte";
  EXPECT_FALSE(fs::exists(program / "FENDAL.HLP_"));
}

TEST_F(CopyingTest, FailedOrMissingSourceLeavesTheOldFile) {
  fs::path program = driveC_ / "CAR";
  Write(program / "README.TXT", "old");
  EXPECT_EQ(install::CopyProgramFile(source_, "README.TXT", program.string() + "/"), "");
  Write(disk_ / "README.TXT", "new");
  platform::testing::FailNthWrite(1);
  EXPECT_EQ(install::CopyProgramFile(source_, "README.TXT", program.string() + "/"), "");
  Write(disk_ / "BIG.TXT", std::string(200000, 'x'));
  Compress(disk_ / "BIG.TXT");
  platform::testing::FailNthWrite(2);  // while expanding
  EXPECT_EQ(install::CopyProgramFile(source_, "BIG.TXT_", program.string() + "/"), "");
  platform::testing::ClearFileFaults();
  EXPECT_EQ(Read(program / "README.TXT"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(program), fs::directory_iterator()), 1)
      << "no half-written copy left beside it";
}

TEST_F(CopyingTest, ProgressForThreeFilesThenASecondProgram) {
  for (const char* name : {"ONE.EXE", "A.TXT", "B.TXT", "TWO.EXE"}) Write(disk_ / name, name);
  install::FileList list{false,
                         "C:\\CAR\\",
                         {Program("G", "One", "ONE\\", "ONE.EXE", {"ONE.EXE", "A.TXT", "B.TXT"}),
                          Program("G", "Two", "TWO\\", "TWO.EXE", {"TWO.EXE"})}};
  Installation installation(list, source_, Mode::FirstTime, 0, messenger_);
  ASSERT_EQ(installation.continueWith("C:\\CAR\\"), Outcome::Copying);
  EXPECT_EQ(installation.caption(), "One");
  std::vector<int> progress = {installation.progress()};
  std::vector<std::string> captions;
  while (progress.size() < 8) {
    installation.tick();
    progress.push_back(installation.progress());
    captions.push_back(installation.caption());
  }
  EXPECT_EQ(progress, (std::vector<int>{4, 33, 67, 100, 100, 10, 100, 100}));
  EXPECT_EQ(captions[4], "Two");
  EXPECT_TRUE(installation.tick()) << "the last tick ends the installation";
  EXPECT_TRUE(installation.tick());
  EXPECT_EQ(Read(driveC_ / "CAR" / "ONE" / "B.TXT"), "B.TXT");
  EXPECT_EQ(Read(driveC_ / "CAR" / "TWO" / "TWO.EXE"), "TWO.EXE");
  EXPECT_TRUE((fs::status(driveC_ / "CAR" / "TWO" / "TWO.EXE").permissions() &
               fs::perms::owner_exec) != fs::perms::none);
  EXPECT_EQ(DesktopEntries().size(), 2u);
}

TEST_F(CopyingTest, OneProgramWithoutSubdirectoryGoesIntoTheTarget) {
  Write(disk_ / "TRIPS.EXE", "program");
  Write(disk_ / "README.TXT", "text");
  install::FileList list{
      false,
      "C:\\TRIPS\\",
      {Program("Car", "Trip Book", "", "TRIPS.EXE", {"TRIPS.EXE", "README.TXT"})}};
  Installation installation(list, source_, Mode::FirstTime, 0, messenger_);
  ASSERT_EQ(installation.continueWith(installation.propose().directory), Outcome::Copying);
  TickToTheEnd(installation);
  EXPECT_EQ(Read(driveC_ / "TRIPS" / "TRIPS.EXE"), "program");
  EXPECT_EQ(Read(driveC_ / "TRIPS" / "README.TXT"), "text");
  EXPECT_EQ(DesktopEntries().size(), 1u);
  EXPECT_TRUE(messenger_.shown.empty());
}

TEST_F(CopyingTest, KeepsTheDirectoryTheLastContinueAccepted) {
  Write(disk_ / "A.TXT", "a");
  install::FileList list{false, "C:\\CAR\\", {Program("G", "Book", "", "BOOK", {"A.TXT"})}};
  Installation installation(list, source_, Mode::FirstTime, 0, messenger_);
  ASSERT_EQ(installation.continueWith("D:\\BOOKS"), Outcome::Copying);
  TickToTheEnd(installation);
  EXPECT_EQ(Read(driveD_ / "BOOKS" / "A.TXT"), "a");
}

}  // namespace
}  // namespace install_test
