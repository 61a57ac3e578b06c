/*
 * Runs installations from a source disk folder into folders that stand for the drives, then checks
 * what is left there. Apart from the expansion test, which stages a single file directly, the
 * tests describe the programs in a FileList and give it to an Installation. Its continueWith must
 * accept a directory before the first tick; repeated ticks then do the copying until one returns
 * something other than Copying. Only after that are the copied files, the messages shown and the
 * desktop entries compared.
 */
#include "install/file_copier.h"
#include "install/installation.h"
#include "install_fixture.h"
#include "platform/os/lz_expand.h"
#include "platform/testing/file_faults.h"

namespace install_test {
namespace {

using install::Installation;
using install::Mode;
using Outcome = install::Installation::Outcome;
using Step = install::Installation::Step;

class CopyingTest : public InstallTest {
 protected:
  // Ticks until the installation ends, collecting the progress after each tick.
  static std::vector<int> TickToTheEnd(Installation& installation) {
    // The value before the first tick comes first, so the list has one more item than the ticks
    // that returned Copying.
    std::vector<int> progress = {installation.progress()};
    // The limit of 100 ticks turns an installation that never ends into a failed check instead of
    // a hang. The tick that ends the copying adds no value.
    for (int tick = 0; tick < 100 && installation.tick() == Step::Copying; ++tick)
      progress.push_back(installation.progress());
    return progress;
  }
};

TEST_F(CopyingTest, DataFilesAreNeverOverwritten) {
  // The expected values fit a comparison that ignores case and takes three characters after the
  // first dot: "x.datx" counts as "dat", while "a.b.dat" gives "b.d" and is no data file.
  struct Case {
    const char* name;
    bool data;
  } cases[] = {{"DATA.DAT", true},     {"data1.rpt", true},   {"car.cat", true}, {"X.Dat", true},
               {"COLOR.LST", true},    {"a.cnt", true},       {"b.SHR", true},   {"c.cmb", true},
               {"regtrips.std", true}, {"README.TXT", false}, {"fendal", false}, {"a.b.dat", false},
               {"x.datx", true},       {"x.da", false},       {"CAR.opt", false}};
  for (const Case& c : cases) EXPECT_EQ(install::IsDataFile(c.name), c.data) << c.name;

  fs::path program = driveC_ / "CAR";
  // Two data files and one ordinary file are already in place, so a single run shows both
  // treatments.
  for (const char* name : {"DATA.DAT", "README.TXT", "data1.rpt"}) {
    Write(disk_ / name, std::string("new ") + name);
    Write(program / name, "the user's");
  }
  Write(disk_ / "NEW.DAT", "new");
  install::FileList list{
      false,
      "C:\\CAR\\",
      {Program("G", "Book", "", "BOOK", {"DATA.DAT", "README.TXT", "data1.rpt", "NEW.DAT"})}};
  Installation installation(list, source_, Mode::FirstTime, 0, messenger_);
  ASSERT_EQ(installation.continueWith("C:\\CAR\\"), Outcome::Copying);
  TickToTheEnd(installation);
  // The notice comes once, although both DATA.DAT and data1.rpt are kept; README.TXT is replaced
  // without a message.
  EXPECT_EQ(messenger_.shown, std::vector<std::string>{Shown(install::kAlreadyExists)});
  EXPECT_EQ(Read(program / "DATA.DAT"), "the user's");
  EXPECT_EQ(Read(program / "data1.rpt"), "the user's");
  EXPECT_EQ(Read(program / "README.TXT"), "new README.TXT");
  EXPECT_EQ(Read(program / "NEW.DAT"), "new") << "a data file that is not there yet is copied";
  // The four are the three files that were there and NEW.DAT; a forgotten temporary would make
  // five.
  EXPECT_EQ(std::distance(fs::directory_iterator(program), fs::directory_iterator()), 4)
      << "nothing left beside them";
}

TEST_F(CopyingTest, CompressedFileIsExpandedBesideItsRecordedName) {
  std::string content;
  // 7 and 256 share no factor, so each run of 256 bytes holds every byte value once, zero
  // included, and the pattern then repeats, which gives the compressor something to shorten.
  for (int i = 0; i < 5000; ++i) content += static_cast<char>((i * 7) % 256);
  Write(disk_ / "FENDAL.HLP", content);
  fs::path compressed = Compress(disk_ / "FENDAL.HLP");
  EXPECT_TRUE(platform::IsCompressed(compressed));
  EXPECT_EQ(platform::ExpandedName(compressed), "FENDAL.HLP");
  EXPECT_EQ(platform::ExpandedSize(compressed), 5000);
  // The trailing underscore alone does not make a file compressed: the content decides, and the
  // name is then left as it is.
  Write(disk_ / "PLAIN.TXT_", "not compressed");
  EXPECT_FALSE(platform::IsCompressed(disk_ / "PLAIN.TXT_"));
  EXPECT_EQ(platform::ExpandedName(disk_ / "PLAIN.TXT_"), "PLAIN.TXT_");

  fs::path program = driveC_ / "CAR";
  Write(program / "FENDAL.HLP", "old help");
  // The list's spelling is lower case with an underscore, but the staged name must be the one
  // recorded inside the compressed file.
  install::StagedFile staged =
      install::StageProgramFile(source_, "fendal.hlp_", program.string() + "/");
  ASSERT_EQ(staged.result, install::StagedFile::Result::Staged);
  EXPECT_EQ(staged.name, "FENDAL.HLP");
  // A temporary in the destination's own folder can be renamed into place without crossing file
  // systems.
  EXPECT_EQ(fs::path(staged.temporary).parent_path(), program);
  // Compared inside EXPECT_TRUE so that a failure does not print 5000 binary bytes.
  EXPECT_TRUE(Read(staged.temporary) == content) << "expanded byte for byte";
  EXPECT_EQ(Read(program / "FENDAL.HLP"), "old help") << "until the installation puts it there";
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
  // Seven ticks follow the starting value. captions has no entry for that start, so captions[n]
  // belongs to progress[n + 1].
  while (progress.size() < 8) {
    installation.tick();
    progress.push_back(installation.progress());
    captions.push_back(installation.caption());
  }
  // The first program starts at 4 and its three files bring 33, 67 and 100, a third each, rounded;
  // one more tick stays at 100. The fifth tick moves to the second program, at 10 with the caption
  // "Two", whose only file goes straight to 100.
  EXPECT_EQ(progress, (std::vector<int>{4, 33, 67, 100, 100, 10, 100, 100}));
  EXPECT_EQ(captions[4], "Two");
  EXPECT_EQ(installation.tick(), Step::Installed) << "the last tick ends the installation";
  // A tick after the end is harmless and gives the same answer.
  EXPECT_EQ(installation.tick(), Step::Installed);
  EXPECT_EQ(Read(driveC_ / "CAR" / "ONE" / "B.TXT"), "B.TXT");
  EXPECT_EQ(Read(driveC_ / "CAR" / "TWO" / "TWO.EXE"), "TWO.EXE");
  // The installed program must be executable by its owner, or its desktop entry could not start
  // it.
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
  // The proposed directory goes back unchanged, as when the user accepts it, and with an empty
  // subdirectory the files land directly in it.
  ASSERT_EQ(installation.continueWith(installation.propose().directory), Outcome::Copying);
  TickToTheEnd(installation);
  EXPECT_EQ(Read(driveC_ / "TRIPS" / "TRIPS.EXE"), "program");
  EXPECT_EQ(Read(driveC_ / "TRIPS" / "README.TXT"), "text");
  EXPECT_EQ(DesktopEntries().size(), 1u);
  EXPECT_TRUE(messenger_.shown.empty());
}

TEST_F(CopyingTest, NoLinkBesideTheDestinationIsWrittenThroughAndNoStaleCopyStays) {
  Write(disk_ / "A.TXT", "new");
  Write(root_ / "victim", "someone else's");
  fs::create_directories(driveC_ / "CAR");
  // The link has a name that a temporary for A.TXT could take. Opening it for writing would follow
  // it and overwrite the victim.
  fs::create_symlink(root_ / "victim", driveC_ / "CAR" / "A.TXT.~new");
  // A leftover with a random-looking ending must also be gone after the run, not just one with the
  // plain ending.
  Write(driveC_ / "CAR" / "A.TXT.~newx1y2z3", "left by a stopped installation");
  install::FileList list{false, "C:\\CAR\\", {Program("G", "Book", "", "BOOK", {"A.TXT"})}};
  Installation installation(list, source_, Mode::FirstTime, 0, messenger_);
  ASSERT_EQ(installation.continueWith("C:\\CAR\\"), Outcome::Copying);
  TickToTheEnd(installation);
  EXPECT_EQ(Read(driveC_ / "CAR" / "A.TXT"), "new");
  EXPECT_EQ(Read(root_ / "victim"), "someone else's");
  EXPECT_FALSE(fs::exists(driveC_ / "CAR" / "A.TXT.~newx1y2z3"));
}

TEST_F(CopyingTest, KeepsTheDirectoryTheLastContinueAccepted) {
  Write(disk_ / "A.TXT", "a");
  install::FileList list{false, "C:\\CAR\\", {Program("G", "Book", "", "BOOK", {"A.TXT"})}};
  Installation installation(list, source_, Mode::FirstTime, 0, messenger_);
  // This differs from the list's directory in drive and folder and lacks the closing backslash, so
  // the file arrives only if the given path is used and joined correctly.
  ASSERT_EQ(installation.continueWith("D:\\BOOKS"), Outcome::Copying);
  TickToTheEnd(installation);
  EXPECT_EQ(Read(driveD_ / "BOOKS" / "A.TXT"), "a");
}

}  // namespace
}  // namespace install_test
