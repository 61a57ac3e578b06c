/*
 * Checks how a typed target directory is judged, created and remembered. CheckTargetDirectory is
 * tested by itself with a table of inputs. The other tests hand the text to continueWith on a
 * first-time installation, whose outcome tells whether copying starts, the dialog stays open or
 * the installation has failed. The fixture's messenger records what the user was shown, and its
 * queued answers settle the question about an existing directory.
 */
#include "install/target_directory.h"

#include "install/installation.h"
#include "install_fixture.h"
#include "platform/os/drives.h"

namespace install_test {
namespace {

using install::Installation;
using install::Mode;
using Outcome = install::Installation::Outcome;

class TargetDirectoryTest : public InstallTest {
 protected:
  // A first-time installation of one program (two small files) from the disk.
  Installation FirstTime(std::vector<install::ProgramSection> sections = {}) {
    Write(disk_ / "A.TXT", "a");
    if (sections.empty()) sections.push_back(Program("G", "Book", "", "BOOK", {"A.TXT"}));
    install::FileList list{false, "C:\\CAR\\", sections};
    return Installation(list, source_, Mode::FirstTime, 0, messenger_);
  }
};

TEST_F(TargetDirectoryTest, ChecksInTheirOrder) {
  // The limit is inclusive: with 1000 bytes free, a need of 1000 passes and 1001 is refused.
  platform::testing::SetDriveFreeSpace('D', 1000);
  struct Case {
    std::string directory;
    std::uint64_t needed;
    // Compared by address with the message constants; null means the directory is accepted.
    const install::Message* refusal;
  } cases[] = {
      {"D:\\TRIPS\\", 1000, nullptr},
      {"d:\\trips\\", 10, nullptr},
      {"D:\\ABCDEFGH\\IJ\\", 10, nullptr},
      {"D:\\\\", 10, nullptr},  // an empty piece is accepted
      {"A:\\TRIPS\\", 10, &install::kInvalidDrive},
      {"b:\\TRIPS\\", 10, &install::kInvalidDrive},
      {"1:\\TRIPS\\", 10, &install::kInvalidDrive},
      {"D:\\TRIPS\\", 1001, &install::kNotEnoughSpace},
      {"E:\\TRIPS\\", 10, &install::kNotEnoughSpace},   // no such drive
      {"A:\\MY TRIPS\\", 10, &install::kInvalidDrive},  // the drive is checked first
      {"D:\\MY TRIPS\\", 10, &install::kInvalidName},
      {"D:\\VERYLONGNAME\\", 10, &install::kInvalidName},
      {"D:\\A+B\\", 10, &install::kInvalidName},
      {"D:\\A|B\\", 10, &install::kInvalidName},
      {"D:\\[X]\\", 10, &install::kInvalidName},
      {"D\\", 10, &install::kInvalidName},
      {"DD:\\", 10, &install::kInvalidName},
  };
  for (const Case& c : cases)
    EXPECT_EQ(install::CheckTargetDirectory(c.directory, c.needed), c.refusal) << c.directory;
  // Unknown free space is not the same as none: even a need of 0 bytes is refused, where a plain
  // comparison of 0 with 0 would have passed.
  platform::testing::SetDriveFreeSpace('D', std::nullopt);
  EXPECT_EQ(install::CheckTargetDirectory("D:\\TRIPS\\", 0), &install::kNotEnoughSpace)
      << "free space not known";
}

TEST_F(TargetDirectoryTest, ContinueAddsTheBackslashAndCreatesLevelByLevel) {
  Installation installation = FirstTime();
  // Neither TRIPS nor NEW exists yet, so both levels have to be made, and no question about an
  // existing directory comes up.
  EXPECT_EQ(installation.continueWith("D:\\TRIPS\\NEW"), Outcome::Copying);
  EXPECT_TRUE(fs::is_directory(driveD_ / "TRIPS" / "NEW"));
  EXPECT_EQ(installation.programDirectory(0), "D:\\TRIPS\\NEW\\");
  EXPECT_TRUE(messenger_.shown.empty());
}

TEST_F(TargetDirectoryTest, ContinueRefusalsEndTheDialog) {
  for (const auto& [text, message] : {std::pair{"A:\\TRIPS\\", &install::kInvalidDrive},
                                      std::pair{"C:\\MY TRIPS\\", &install::kInvalidName},
                                      std::pair{"C:\\VERYLONGNAME\\", &install::kInvalidName}}) {
    messenger_.shown.clear();
    // A fresh installation for each text, because Failed is final, unlike StayOpen, after which
    // the same object is asked again.
    EXPECT_EQ(FirstTime().continueWith(text), Outcome::Failed) << text;
    EXPECT_EQ(messenger_.shown, std::vector<std::string>{Shown(*message)});
  }
  Write(driveC_ / "FILE", "in the way");
  messenger_.shown.clear();
  EXPECT_EQ(FirstTime().continueWith("C:\\FILE\\SUB\\"), Outcome::Failed);
  EXPECT_EQ(messenger_.shown, std::vector<std::string>{Shown(install::kCannotCreate)});
}

TEST_F(TargetDirectoryTest, ExistingDirectoryAsksAndCancelKeepsTheDialog) {
  fs::create_directories(driveC_ / "CAR");
  // Used up in order: Cancel answers the first continueWith, Ok the second.
  messenger_.answers = {platform::Answer::Cancel, platform::Answer::Ok};
  Installation installation = FirstTime();
  EXPECT_EQ(installation.continueWith("C:\\CAR\\"), Outcome::StayOpen);
  EXPECT_FALSE(installation.copying());
  EXPECT_EQ(installation.continueWith("C:\\CAR\\"), Outcome::Copying);
  // Two boxes, because the Cancel is not remembered: the same text raises the question again.
  EXPECT_EQ(messenger_.shown, std::vector<std::string>(2, Shown(install::kAlreadyExists)));
}

TEST_F(TargetDirectoryTest, SeveralProgramsGetTheirOwnDirectories) {
  // Each program's own subfolder is appended to the common directory after the missing backslash
  // is added: C:\CAR becomes C:\CAR\, then C:\CAR\TWO\.
  Installation installation = FirstTime({Program("G", "One", "ONE\\", "ONE", {"A.TXT"}),
                                         Program("G", "Two", "TWO\\", "TWO", {"A.TXT"})});
  EXPECT_EQ(installation.continueWith("C:\\CAR"), Outcome::Copying);
  EXPECT_TRUE(fs::is_directory(driveC_ / "CAR" / "ONE"));
  EXPECT_TRUE(fs::is_directory(driveC_ / "CAR" / "TWO"));
  EXPECT_EQ(installation.programDirectory(1), "C:\\CAR\\TWO\\");
  EXPECT_TRUE(messenger_.shown.empty());
}

}  // namespace
}  // namespace install_test
