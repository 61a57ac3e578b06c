/*
 * Tests an upgrade from finding the old copy to the files and menu entries left afterwards.
 * FindEarlierInstallation supplies the directory that propose offers, and continueWith takes the
 * user's choice for one program at a time until the last one starts the copying, which Finish
 * drives with ticks. Accepting the found directory replaces the program there; any other directory
 * gets a separate new copy. File contents differ between the disk and the old folder, so reading a
 * file tells which copy it is.
 */
#include "install/earlier_installation.h"
#include "install/installation.h"
#include "install_fixture.h"
#include "platform/os/drives.h"
#include "platform/os/program_manager.h"

namespace install_test {
namespace {

using install::FindEarlierInstallation;
using install::Installation;
using install::Mode;
using Outcome = install::Installation::Outcome;

class UpgradeTest : public InstallTest {
 protected:
  void SetUp() override {
    InstallTest::SetUp();
    Write(disk_ / "TRIPS.EXE", "new program");
    Write(disk_ / "DATA.DAT", "empty book");
    list_ = {true,
             "C:\\CAR\\",
             {Program("Car", "Trip Book", "TRIPS\\", "TRIPS.EXE", {"TRIPS.EXE", "DATA.DAT"})}};
    Write(driveC_ / "OLD" / "TRIPS.EXE", "old program");
    Write(driveC_ / "OLD" / "DATA.DAT", "the user's book");
  }
  void Finish(Installation& installation) {
    // The limit of 20 ticks makes a copy that never finishes fail the checks after it instead of
    // hanging the run.
    for (int tick = 0; tick < 20 && installation.tick() == Installation::Step::Copying; ++tick) {
    }
  }
  install::FileList list_;
};

TEST_F(UpgradeTest, SearchOrderAndWhatIsSearched) {
  fs::path a = root_ / "a";
  fs::path e = root_ / "e";
  Write(a / "TRIPS.EXE", "on a floppy");
  Write(e / "deep" / "TRIPS.EXE", "on E");
  platform::testing::SetDriveMap(
      {{'A', a.string()}, {'C', driveC_.string()}, {'D', driveD_.string()}, {'E', e.string()}});
  // C is searched before D and E, so the fixture's old copy there would be found first and hide
  // the order being tested.
  fs::remove_all(driveC_ / "OLD");
  // Drive A holds a copy as well, but it is passed over even when the search is told to start
  // there.
  EXPECT_EQ(FindEarlierInstallation("TRIPS.EXE", 'A'), "E:\\deep\\");
  Write(driveD_ / "x" / "y" / "trips.exe", "on D");
  EXPECT_EQ(FindEarlierInstallation("TRIPS.EXE", 0), "D:\\x\\y\\") << "C to Z, case ignored";
  EXPECT_EQ(FindEarlierInstallation("TRIPS.EXE", 'e'), "E:\\deep\\") << "its own drive first";
  // Entries with an extension or a leading "." are not directories to search, and links are not
  // followed.
  fs::remove_all(driveD_ / "x");
  fs::remove_all(e);
  Write(driveC_ / "with.ext" / "TRIPS.EXE", "");
  Write(driveC_ / ".hidden" / "TRIPS.EXE", "");
  // The name "link" has no extension, so being a link is all that keeps the search out of it.
  fs::create_directory_symlink(driveC_ / "with.ext", driveC_ / "link");
  EXPECT_EQ(FindEarlierInstallation("TRIPS.EXE", 'C'), "");
}

TEST_F(UpgradeTest, UnchangedDirectoryInstallsInPlace) {
  Installation installation(list_, source_, Mode::Upgrade, 'C', messenger_);
  install::Proposal proposal = installation.propose();
  EXPECT_EQ(proposal.directory, "C:\\OLD\\");
  EXPECT_EQ(proposal.caption, "Trip Book");
  EXPECT_EQ(proposal.explanation, install::kFoundExplanation);
  std::vector<std::string> log;
  platform::testing::RecordProgramManager(&log);
  // Sending back the proposed text unchanged is what chooses the installation in place.
  ASSERT_EQ(installation.continueWith(proposal.directory), Outcome::Copying);
  Finish(installation);
  EXPECT_EQ(Read(driveC_ / "OLD" / "TRIPS.EXE"), "new program");
  // The replaced program is kept beside the new one, with the extension EXE turned into ex$.
  EXPECT_EQ(Read(driveC_ / "OLD" / "TRIPS.ex$"), "old program");
  // The disk brings a DATA.DAT too, but an upgrade must not put the empty book over the user's
  // records.
  EXPECT_EQ(Read(driveC_ / "OLD" / "DATA.DAT"), "the user's book");
  EXPECT_FALSE(fs::exists(driveC_ / "CAR"));
  EXPECT_TRUE(log.empty()) << "no new menu entry";
  EXPECT_TRUE(messenger_.shown.empty());
}

TEST_F(UpgradeTest, ChangedDirectoryInstallsANewCopy) {
  Installation installation(list_, source_, Mode::Upgrade, 'C', messenger_);
  ASSERT_EQ(installation.propose().directory, "C:\\OLD\\");
  ASSERT_EQ(installation.continueWith("C:\\NEW"), Outcome::Copying);
  Finish(installation);
  EXPECT_EQ(Read(driveC_ / "NEW" / "TRIPS.EXE"), "new program");
  // NEW has no book yet, so here the empty one from the disk is copied.
  EXPECT_EQ(Read(driveC_ / "NEW" / "DATA.DAT"), "empty book");
  EXPECT_EQ(Read(driveC_ / "OLD" / "TRIPS.EXE"), "old program");
  EXPECT_FALSE(fs::exists(driveC_ / "OLD" / "TRIPS.ex$"));
  // Unlike an upgrade in place, a new copy gets a menu entry, which has to start in NEW.
  EXPECT_EQ(OnlyDesktopEntry()["Path"], (driveC_ / "NEW").string() + "/");
}

TEST_F(UpgradeTest, EachProgramIsProposedInTurn) {
  fs::remove_all(driveC_ / "OLD");
  Write(disk_ / "BOOK.EXE", "book");
  list_.sections.push_back(Program("Car", "Book", "BOOK\\", "BOOK.EXE", {"BOOK.EXE"}));
  Write(driveD_ / "B" / "BOOK.EXE", "old book");
  Installation installation(list_, source_, Mode::Upgrade, 0, messenger_);
  install::Proposal first = installation.propose();
  // With no earlier copy found, the proposal is the list's directory plus the section's subfolder.
  EXPECT_EQ(first.directory, "C:\\CAR\\TRIPS\\");
  EXPECT_EQ(first.explanation, install::kNotFoundExplanation);
  // Copying waits until every program has its directory; before the last one the answer is
  // NextProgram.
  ASSERT_EQ(installation.continueWith(first.directory), Outcome::NextProgram);
  install::Proposal second = installation.propose();
  EXPECT_EQ(second.caption, "Book");
  EXPECT_EQ(second.directory, "D:\\B\\");
  ASSERT_EQ(installation.continueWith(second.directory), Outcome::Copying);
  // Copying begins again at the first program, so the caption goes back from "Book" to "Trip
  // Book".
  EXPECT_EQ(installation.caption(), "Trip Book");
  Finish(installation);
  EXPECT_EQ(Read(driveC_ / "CAR" / "TRIPS" / "TRIPS.EXE"), "new program");
  EXPECT_EQ(Read(driveD_ / "B" / "BOOK.EXE"), "book");
  EXPECT_EQ(Read(driveD_ / "B" / "BOOK.ex$"), "old book");
  // A single entry: "Book" was upgraded in place and adds none.
  EXPECT_EQ(OnlyDesktopEntry()["Name"], "Trip Book");
}

}  // namespace
}  // namespace install_test
