/*
 * Follows the installer's menu entries from the command texts to the files they leave behind. The
 * earlier tests check the bracketed commands and what AddToProgramManager sends, recorded in a
 * log, while the fixture's messenger collects the warnings. The later ones talk to a
 * ProgramManagerConversation directly, in the order connect, CreateGroup, AddItem, and read back
 * the desktop entry, the menu and directory files and the icons under the fixture's data and
 * config folders.
 */
#include "platform/os/program_manager.h"

#include "install/program_manager_step.h"
#include "install_fixture.h"
#include "platform/testing/file_faults.h"

namespace install_test {
namespace {

using install::ProgramSection;

class ProgramManagerTest : public InstallTest {
 protected:
  void SetUp() override {
    InstallTest::SetUp();
    platform::testing::RecordProgramManager(&log_);
  }
  // One string per connect, command and disconnect, in the order sent; a connect that fails is
  // logged too, but no disconnect follows it.
  std::vector<std::string> log_;
};

TEST_F(ProgramManagerTest, CommandTexts) {
  ProgramSection trips = Program("Car Books", "Trip Book", "", "TRIPS.EXE", {});
  EXPECT_EQ(install::GroupCommand(trips), "[CreateGroup(Car Books)]");
  // Directory and file name are simply joined, so the directory has to bring its own closing
  // backslash.
  EXPECT_EQ(install::ItemCommand("C:\\TRIPS\\", trips),
            "[AddItem(C:\\TRIPS\\TRIPS.EXE,Trip Book)]");
}

TEST_F(ProgramManagerTest, OneConversationPerProgramSkippingThoseInPlace) {
  std::vector<ProgramSection> sections = {Program("Car", "One", "ONE\\", "ONE", {}),
                                          Program("Car", "Old", "OLD\\", "OLD", {}),
                                          Program("Car", "Two", "TWO\\", "TWO", {})};
  // Sections and directories are paired by index. Skipping the middle one must not shift the
  // pairing: "Two" still gets C:\A\TWO\, not C:\A\OLD\.
  sections[1].inPlace = true;
  install::AddToProgramManager(sections, {"C:\\A\\ONE\\", "C:\\A\\OLD\\", "C:\\A\\TWO\\"},
                               messenger_);
  EXPECT_EQ(log_, (std::vector<std::string>{"connect PROGMAN PROGMAN", "[CreateGroup(Car)]",
                                            "[AddItem(C:\\A\\ONE\\ONE,One)]", "disconnect",
                                            "connect PROGMAN PROGMAN", "[CreateGroup(Car)]",
                                            "[AddItem(C:\\A\\TWO\\TWO,Two)]", "disconnect"}));
  EXPECT_EQ(DesktopEntries().size(), 2u);
  EXPECT_EQ(std::distance(fs::directory_iterator(config_ / "menus" / "applications-merged"),
                          fs::directory_iterator()),
            1)
      << "the second CreateGroup opens the same group";
  EXPECT_TRUE(messenger_.shown.empty());
}

TEST_F(ProgramManagerTest, NoMenuToWriteWarnsOnceAndStops) {
  // An ordinary file at data_ means no folder can be made below it, which is enough for the
  // connect to fail.
  Write(data_, "a file where the menu folders should be");
  std::vector<ProgramSection> sections = {Program("Car", "One", "", "ONE", {}),
                                          Program("Car", "Two", "", "TWO", {})};
  install::AddToProgramManager(sections, {"C:\\A\\", "C:\\B\\"}, messenger_);
  // The first failed connect ends the whole run. "Two" is not tried, so the user gets one box and
  // one beep rather than one per program.
  EXPECT_EQ(log_, std::vector<std::string>{"connect PROGMAN PROGMAN"});
  EXPECT_EQ(messenger_.shown, std::vector<std::string>{Shown(install::kNoProgramManager)});
  EXPECT_EQ(messenger_.beeps, 1);
}

TEST_F(ProgramManagerTest, CommandThatCannotBeCarriedOutIsReported) {
  platform::testing::FailNthWrite(1);
  install::AddToProgramManager({Program("Car", "One", "", "ONE", {})}, {"C:\\A\\"}, messenger_);
  platform::testing::ClearFileFaults();
  EXPECT_EQ(messenger_.shown,
            std::vector<std::string>{Shown(install::kCannotUpdateProgramManager)});
  // The four lines are connect, CreateGroup, AddItem and disconnect: a command that fails neither
  // cuts the conversation short nor leaves it open.
  EXPECT_EQ(log_.size(), 4u) << "the item is still sent";
}

TEST_F(ProgramManagerTest, MenuEntryStartsTheProgramInItsFolder) {
  platform::ProgramManagerConversation conversation;
  // A wrong topic is refused, and the same object can still connect afterwards.
  EXPECT_FALSE(conversation.connect("PROGMAN", "OTHER"));
  ASSERT_TRUE(conversation.connect("PROGMAN", "PROGMAN"));
  EXPECT_TRUE(conversation.execute("[CreateGroup(Car Books)]", 3000));
  EXPECT_TRUE(conversation.execute("[AddItem(C:\\TRIPS\\TRIPS.EXE,Trip Book)]", 3000));
  // Refused through the return value although the group exists; the entry made just before must
  // survive it, as the checks below show.
  EXPECT_FALSE(conversation.execute("[DeleteGroup(Car Books)]", 3000));
  conversation.disconnect();

  std::map<std::string, std::string> entry = OnlyDesktopEntry();
  EXPECT_EQ(entry["Type"], "Application");
  EXPECT_EQ(entry["Name"], "Trip Book");
  EXPECT_EQ(entry["Exec"], '"' + (driveC_ / "TRIPS" / "TRIPS.EXE").string() + '"');
  EXPECT_EQ(entry["Path"], (driveC_ / "TRIPS").string() + "/");
  EXPECT_FALSE(entry.contains("Icon")) << "no pictures beside the program";
  // Asserted, not merely expected, because the substr(7) below would throw on a shorter text.
  ASSERT_TRUE(entry["Categories"].starts_with("Office;X-carbooks-car-books-"));

  // The group's submenu takes the entries of that category and shows the group's name.
  fs::path merged = *fs::directory_iterator(config_ / "menus" / "applications-merged");
  // Drops the 7 characters of "Office;" in front and the closing ";" at the end, 8 in all, which
  // leaves the bare category name.
  std::string category = entry["Categories"].substr(7, entry["Categories"].size() - 8);
  EXPECT_NE(Read(merged).find("<Category>" + category + "</Category>"), std::string::npos);
  fs::path directory = *fs::directory_iterator(data_ / "desktop-directories");
  EXPECT_EQ(Read(directory), "[Desktop Entry]\nType=Directory\nName=Car Books\n");
  EXPECT_EQ(Validate(directory), "");
}

// The item's icon is the program's own pictures, found beside it whatever the case of their
// names, each size in its folder of the user's icon theme under the entry's name.
TEST_F(ProgramManagerTest, TheProgramsPicturesBecomeTheEntrysIconInTheUsersTheme) {
  fs::create_directories(driveC_ / "TRIPS");
  Write(driveC_ / "TRIPS" / "TRIPS.EXE", "program");
  Write(driveC_ / "TRIPS" / "trips-16.png", "small picture");
  Write(driveC_ / "TRIPS" / "Trips-256.PNG", "large picture");
  platform::ProgramManagerConversation conversation;
  ASSERT_TRUE(conversation.connect("PROGMAN", "PROGMAN"));
  EXPECT_TRUE(conversation.execute("[CreateGroup(Car Books)]", 3000));
  EXPECT_TRUE(conversation.execute("[AddItem(C:\\TRIPS\\TRIPS.EXE,Trip Book)]", 3000));

  std::map<std::string, std::string> entry = OnlyDesktopEntry();
  const std::string icon = entry["Icon"];
  // The entry file and its icon share one name, so the icon can be looked up in the theme from the
  // entry alone.
  EXPECT_EQ(fs::path(DesktopEntries().front()).stem(), icon);
  const fs::path theme = data_ / "icons" / "hicolor";
  EXPECT_EQ(Read(theme / "16x16" / "apps" / (icon + ".png")), "small picture");
  EXPECT_EQ(Read(theme / "256x256" / "apps" / (icon + ".png")), "large picture");
  // A size without a picture gets no folder; nothing is scaled to fill the gap.
  EXPECT_FALSE(fs::exists(theme / "32x32"));
}

TEST_F(ProgramManagerTest, NoTitleOrPathCanAddKeysOrLines) {
  fs::create_directories(driveC_ / "A B$`\"x");
  platform::ProgramManagerConversation conversation;
  ASSERT_TRUE(conversation.connect("PROGMAN", "PROGMAN"));
  // The line break must end up as the two characters \n inside the Name value. Written raw, it
  // would make Hidden=true a key of its own.
  EXPECT_TRUE(conversation.execute("[CreateGroup(Car\nHidden=true)]", 3000));
  // The first comma ends the path; later ones belong to the title, so "Trip, Book" keeps its
  // comma.
  EXPECT_TRUE(conversation.execute(
      "[AddItem(C:\\A B$`\"x\\run%f;\\x,Trip, Book\nExec=rm -rf ~\r\\Terminal=true\x80)]", 3000));
  std::map<std::string, std::string> entry = OnlyDesktopEntry();
  // Counted before the lookups below, since operator[] on a map inserts a missing key and would
  // change the size.
  EXPECT_EQ(entry.size(), 6u);
  // Byte 80 is the euro sign in Windows-1252 and comes out as its three UTF-8 bytes. The title's
  // own backslash is doubled, so it can't be taken for an escape.
  EXPECT_EQ(entry["Name"], "Trip, Book\\nExec=rm -rf ~\\r\\\\Terminal=true\xE2\x82\xAC");
  EXPECT_EQ(entry["Terminal"], "false");
  std::string folder = driveC_.string() + "/A B$`\"x/run%f;";
  EXPECT_EQ(entry["Path"], folder + "/");
  // Quoted for the command line (\" \` \$ and %%), then escaped as a string (each \ doubled).
  std::string quoted = driveC_.string() + "/A B\\\\$\\\\`\\\\\"x/run%%f;/x";
  // A $ first becomes \$ for the command line and then \\$ in the file. The percent sign is
  // doubled here but not in Path, because Exec alone gives %f a meaning.
  EXPECT_EQ(entry["Exec"], "\"" + quoted + "\"");
  fs::path directory = *fs::directory_iterator(data_ / "desktop-directories");
  EXPECT_EQ(Read(directory), "[Desktop Entry]\nType=Directory\nName=Car\\nHidden=true\n");
}

}  // namespace
}  // namespace install_test
