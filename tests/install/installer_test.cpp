// The installer as the user meets it: its dialogs worked by a script, real widgets offscreen, the
// distribution disk that make disk builds, and the installed program started from its menu entry.
#include "install/installer.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "install/install_dialog.h"
#include "install/progress_bar.h"
#include "install/starter_categories.h"
#include "install/templates.h"
#include "install_fixture.h"
#include "platform/bitmap.h"
#include "platform/dialog.h"
#include "platform/drawing_context.h"
#include "platform/drives.h"
#include "platform/lz_expand.h"
#include "platform/testing.h"

namespace install_test {
namespace {

using platform::Answer;
using platform::Dialog;
using platform::testing::Script;

class InstallerTest : public InstallTest {
 protected:
  // The disk is built once (compressing the programs takes a while); each test gets a copy.
  static void SetUpTestSuite() {
    std::string pattern = (fs::temp_directory_path() / "install_disk.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    builtDisk_ = pattern;
    std::string command = "sh '" CARBOOKS_SOURCE_DIR "/install/make_disk.sh' '" CARBOOKS_BINARY_DIR
                          "' '" CARBOOKS_SOURCE_DIR "' '" +
                          (builtDisk_ / "disk").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  static void TearDownTestSuite() { fs::remove_all(builtDisk_); }

  void SetUp() override {
    InstallTest::SetUp();
    fs::copy(builtDisk_ / "disk", disk_, fs::copy_options::recursive);
  }

  // Runs the installer from the disk: "&OK", then `mode` (101 or 102), then `work` in
  // "INSTALL_DLG"; timers fire until the dialog ends.
  void RunInstaller(Script& script, int mode, std::function<void(Dialog&)> work) {
    script.onDialog("MAIN1_DLG", [](Dialog& d) { d.click(1); });
    script.onDialog("FIRST_MESSAGE", [mode](Dialog& d) { d.click(mode); });
    script.onDialog("INSTALL_DLG", [&script, work](Dialog& d) {
      work(d);
      for (int i = 0; i < 100 && script.fireTimers() > 0; ++i) {
      }
    });
    install::RunInstaller(source_);
  }

  static std::vector<std::string> Boxes(const Script& script) {
    std::vector<std::string> boxes;
    for (const platform::testing::ShownBox& box : script.boxes())
      boxes.push_back(box.text + " | " + box.caption);
    return boxes;
  }

  static inline fs::path builtDisk_;
  const std::string installed_ = install::InstalledText("Car Books");
  fs::path home() const { return driveC_ / "CARBOOKS"; }
};

// First: the lock stays with the process that took it.
TEST_F(InstallerTest, SecondInstanceOnlySaysItRuns) {
  pid_t first = ::fork();
  if (first == 0) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::execl(CARBOOKS_INSTALL_PROGRAM, CARBOOKS_INSTALL_PROGRAM, nullptr);
    ::_exit(127);
  }
  ::sleep(1);
  Script script;
  script.answer(install::kAlreadyRunning.text, "INFO", Answer::Ok);
  install::RunInstaller(source_);
  ::kill(first, SIGKILL);
  int status = 0;
  ::waitpid(first, &status, 0);
  EXPECT_EQ(Boxes(script), std::vector<std::string>{Shown(install::kAlreadyRunning)});
  EXPECT_EQ(script.boxes().at(0).icon, platform::Icon::Information);
}

TEST_F(InstallerTest, InstallsTheDiskAndTheMenuEntryStartsTheProgram) {
  Script script;
  script.answer(installed_, "INFORMATION", Answer::Ok);
  RunInstaller(script, install::kFirstTime, [](Dialog& d) {
    EXPECT_EQ(d.text(install::kDirectoryField), "C:\\CARBOOKS\\");
    EXPECT_EQ(d.text(install::kExplanation), install::kFirstTimeExplanation);
    d.click(1);
  });
  EXPECT_EQ(Boxes(script), std::vector<std::string>{installed_ + " | INFORMATION"});
  EXPECT_EQ(Read(home() / "car.cat"), install::CategoryFile(install::StarterCategories()));
  EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(home() / "fendal")),
            platform::ExpandedSize(disk_ / "fendal_"));

  std::map<std::string, std::string> entry = OnlyDesktopEntry();
  EXPECT_EQ(entry["Name"], "Expense Book");
  EXPECT_EQ(entry["Path"], home().string() + "/");
  ASSERT_EQ(entry["Exec"], '"' + (home() / "fendal").string() + '"');
  // Started as the menu starts it, the program runs in its folder until it is stopped.
  pid_t child = ::fork();
  if (child == 0) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (::chdir(entry["Path"].c_str()) == 0) {
      std::string program = (home() / "fendal").string();
      ::execl(program.c_str(), program.c_str(), nullptr);
    }
    ::_exit(127);
  }
  ::sleep(2);
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, WNOHANG), 0) << "fendal ended at once: " << status;
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
}

TEST_F(InstallerTest, UpgradeFindsTheInstallationAndKeepsTheBooks) {
  {
    Script script;
    script.answer(installed_, "INFORMATION", Answer::Ok);
    RunInstaller(script, install::kFirstTime, [](Dialog& d) { d.click(1); });
  }
  Write(home() / "car.cat", "the user's categories");
  Write(home() / "DATA.dat", "the user's book");
  fs::remove_all(data_);
  Script script;
  script.answer(installed_, "INFORMATION", Answer::Ok);
  RunInstaller(script, install::kUpgrade, [](Dialog& d) {
    EXPECT_EQ(d.caption(), "Expense Book");
    EXPECT_EQ(d.text(install::kDirectoryField), "C:\\CARBOOKS\\");
    EXPECT_EQ(d.text(install::kExplanation), install::kFoundExplanation);
    d.click(1);
  });
  EXPECT_EQ(Boxes(script), std::vector<std::string>{installed_ + " | INFORMATION"});
  EXPECT_EQ(Read(home() / "car.cat"), "the user's categories");
  EXPECT_EQ(Read(home() / "DATA.dat"), "the user's book");
  EXPECT_TRUE(fs::exists(home() / "fendal.ex$"));
  EXPECT_TRUE(fs::exists(home() / "fendal"));
  EXPECT_TRUE(DesktopEntries().empty()) << "installed in place: no new menu entry";
  EXPECT_EQ(script.beeps(), 2) << "after the search, and before the closing message";
}

TEST_F(InstallerTest, ProgressBarAndCyanDialog) {
  Script script;
  script.answer(installed_, "INFORMATION", Answer::Ok);
  script.onDialog("MAIN1_DLG", [](Dialog& d) { d.click(1); });
  script.onDialog("FIRST_MESSAGE", [](Dialog& d) { d.click(install::kFirstTime); });
  script.onDialog("INSTALL_DLG", [&script](Dialog& d) {
    d.click(1);
    EXPECT_FALSE(d.isControlEnabled(1)) << "Continue rests while copying";
    EXPECT_FALSE(d.isControlEnabled(install::kDirectoryField));
    auto* bar = static_cast<install::ProgressBar*>(d.customControl(install::kProgressBar));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->percent(), 4);
    platform::Size size = bar->size();
    platform::Bitmap image(size.width, size.height, platform::kBlack);
    platform::DrawingContext dc(image);
    bar->paint(dc);
    int navy = (4 * size.width * 2 + 100) / 200;
    EXPECT_EQ(image.pixel(0, 0), install::kNavy);
    EXPECT_EQ(image.pixel(navy - 1, size.height - 1), install::kNavy);
    EXPECT_EQ(image.pixel(navy, 0), platform::kWhite);
    EXPECT_EQ(image.pixel(size.width - 1, size.height - 1), platform::kWhite);
    for (int i = 0; i < 100 && script.fireTimers() > 0; ++i) {
    }
  });
  install::RunInstaller(source_);
}

TEST_F(InstallerTest, ExitAndBrokenListEndWithTheirMessages) {
  {
    Script script;
    script.answer(install::kFailed.text, "INFO", Answer::Ok);
    RunInstaller(script, install::kFirstTime, [](Dialog& d) { d.click(2); });
    EXPECT_EQ(Boxes(script), std::vector<std::string>{Shown(install::kFailed)});
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_FALSE(fs::exists(home()));
  }
  {
    Script script;
    RunInstaller(script, 2, [](Dialog&) { ADD_FAILURE() << "no installation"; });
    EXPECT_TRUE(script.boxes().empty()) << "Exit Installation in the question ends quietly";
  }
  fs::remove(disk_ / "FILES.DAT");
  Script script;
  script.answer(install::kCorruptedList.text, "ERROR", Answer::Ok);
  RunInstaller(script, install::kFirstTime, [](Dialog&) { ADD_FAILURE() << "no installation"; });
  EXPECT_EQ(Boxes(script), std::vector<std::string>{Shown(install::kCorruptedList)});
  EXPECT_EQ(script.beeps(), 1);
}

}  // namespace
}  // namespace install_test
