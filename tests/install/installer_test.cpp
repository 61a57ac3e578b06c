// The installer as the user meets it: its dialogs worked by a script, real widgets offscreen, the
// distribution disk that make disk builds, and the installed program started from its menu entry.
#include "install/installer.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "install/install_dialog.h"
#include "install/progress_bar.h"
#include "install/starter_categories.h"
#include "install/templates.h"
#include "install_fixture.h"
#include "platform/os/drives.h"
#include "platform/os/lz_expand.h"
#include "platform/testing/testing.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/dialog.h"
#include "platform/ui/drawing_context.h"
#include "tests/support/screen_density.h"

namespace install_test {
namespace {

using platform::Answer;
using platform::Dialog;
using platform::testing::Script;

// The installer as the user runs it: "&OK", the mode question and the target directory dialog
// worked by a script.
class ScriptedInstallerTest : public InstallTest {
 protected:
  // Runs the installer from the disk: "&OK", then `mode` (101 or 102), then `work` in
  // "INSTALL_DLG"; timers fire until the dialog ends.
  void RunInstaller(Script& script, int mode, std::function<void(Dialog&)> work) {
    script.onDialog("MAIN1_DLG", [](Dialog& d) { d.click(1); });
    script.onDialog("FIRST_MESSAGE", [mode](Dialog& d) { d.click(mode); });
    script.onDialog("INSTALL_DLG", [&script, work](Dialog& d) {
      work(d);
      // fireTimers giving 0 means that no timer is left, which is how the loop notices the end of
      // the dialog; the cap of 100 rounds stops a copying that never ends.
      for (int i = 0; i < 100 && script.fireTimers() > 0; ++i) {
      }
    });
    install::RunInstaller(source_);
  }

  // The form of Shown(), so that a box can be compared with an install::Message.
  static std::vector<std::string> Boxes(const Script& script) {
    std::vector<std::string> boxes;
    for (const platform::testing::ShownBox& box : script.boxes())
      boxes.push_back(box.text + " | " + box.caption);
    return boxes;
  }

  const std::string installed_ = install::InstalledText("Car Books");
  fs::path home() const { return driveC_ / "CARBOOKS"; }
};

// Our modules that the installed program at `program` loads while it writes its book report (a
// book of one entry beside it), by the paths the dynamic loader names.
std::string ModulesLoadedByReport(const fs::path& program) {
  const fs::path folder = program.parent_path();
  InstallTest::Write(folder / "entry.csv",
                     "Entry Date,Note Header,Service/Purchase Description,Category,Cost,Total,"
                     "Odometer State,Place Name and Address,Phone\n"
                     "1994-03-01,Oil,Oil change,Service,25.00,25.00,1200.00,Garage,555-1234\n");
  // Two runs, both in the program's folder: the first imports the entry, the second writes the
  // report with LD_DEBUG=files, which makes the dynamic loader trace its work on standard error,
  // kept in loader.txt. The && makes a failed import fail the whole command.
  const std::string command = "cd '" + folder.string() + "' && '" + program.string() +
                              "' --import-csv entry.csv >/dev/null && LD_DEBUG=files '" +
                              program.string() + "' --report 2>'" +
                              (folder / "loader.txt").string() + "' >/dev/null";
  if (std::system(command.c_str()) != 0) return "the report failed";
  std::string loaded;
  std::istringstream lines(InstallTest::Read(folder / "loader.txt"));
  for (std::string line; std::getline(lines, line);) {
    // A trace line holds text like "file=/a/b.so [0];  dynamically loaded by". The name starts 5
    // characters after `start` and runs to the next space: here the space is 12 after `start`, and
    // 12 - 5 gives the 7 characters of "/a/b.so". Libraries linked in from the beginning are
    // traced with other words and skipped.
    const std::size_t start = line.find("file=");
    if (start == std::string::npos || line.find("dynamically loaded") == std::string::npos)
      continue;
    const fs::path file = line.substr(start + 5, line.find(' ', start) - start - 5);
    // The report may load modules of other libraries as well; just ours, known by their prefix,
    // count.
    if (file.filename().string().starts_with("carbooks_")) loaded += file.string() + "\n";
  }
  return loaded;
}

class InstallerTest : public ScriptedInstallerTest {
 protected:
  // The disk is built once: under ctest by the fixture that runs before these tests and names
  // it in CARBOOKS_INSTALL_DISK, otherwise once for this process. Each test gets a copy.
  static void SetUpTestSuite() {
    if (const char* ready = std::getenv("CARBOOKS_INSTALL_DISK")) {
      builtDisk_ = ready;
      return;
    }
    std::string pattern = (fs::temp_directory_path() / "install_disk.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    ownDisk_ = pattern;
    builtDisk_ = ownDisk_ / "disk";
    std::string command = "sh '" CARBOOKS_SOURCE_DIR "/install/make_disk.sh' '" CARBOOKS_BINARY_DIR
                          "' '" CARBOOKS_SOURCE_DIR "' '" +
                          builtDisk_.string() + "' fendal";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  static void TearDownTestSuite() {
    if (!ownDisk_.empty()) fs::remove_all(ownDisk_);
    ownDisk_.clear();
  }

  void SetUp() override {
    InstallTest::SetUp();
    ASSERT_TRUE(fs::exists(builtDisk_ / "FILES.DAT")) << builtDisk_;
    fs::copy(builtDisk_, disk_, fs::copy_options::recursive);
  }

  static inline fs::path builtDisk_;
  static inline fs::path ownDisk_;  // the folder of a disk this process built, removed at the end
};

// First: the lock stays with the process that took it.
TEST_F(InstallerTest, SecondInstanceOnlySaysItRuns) {
  // The child inherits this test's XDG_RUNTIME_DIR, so both installers meet at the same lock. If
  // exec fails, _exit keeps the child from running the test program's own cleanup.
  pid_t first = ::fork();
  if (first == 0) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::execl(CARBOOKS_INSTALL_PROGRAM, CARBOOKS_INSTALL_PROGRAM, nullptr);
    ::_exit(127);
  }
  ::sleep(1);
  Script script;
  // No dialog handler is set: the message must be all that the second instance shows.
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
  // The modules it loads on first use lie beside it, and it loads them from there.
  for (const std::string module : {"carbooks_printing.so", "carbooks_serial.so"})
    EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(home() / module)),
              platform::ExpandedSize(disk_ / (module + "_")))
        << module;
  EXPECT_EQ(ModulesLoadedByReport(home() / "fendal"),
            (home() / "carbooks_printing.so").string() + "\n");

  std::map<std::string, std::string> entry = OnlyDesktopEntry();
  EXPECT_EQ(entry["Name"], "Expense Book");
  EXPECT_EQ(entry["Path"], home().string() + "/");
  ASSERT_EQ(entry["Exec"], '"' + (home() / "fendal").string() + '"');
  // The menu shows the program's icon, in every size from its own pictures.
  for (int pixels : platform::kDesktopIconSizes) {
    const std::string size = std::to_string(pixels) + "x" + std::to_string(pixels);
    const platform::Bitmap icon = platform::Bitmap::load(
        (data_ / "icons" / "hicolor" / size / "apps" / (entry["Icon"] + ".png")).string());
    EXPECT_EQ(icon.pixelSize(), (platform::Size{pixels, pixels})) << size;
  }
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

TEST_F(InstallerTest, ProgramManualPageAndCompletionGoWhereTheUserLooksForThem) {
  // A link of an earlier installation is replaced.
  fs::create_directories(root_ / "bin");
  // The link's target does not exist, so a test by fs::exists would call the name free, while
  // creating a link there would fail.
  fs::create_symlink("/nowhere/fendal", root_ / "bin/fendal");
  Script script;
  script.answer(installed_, "INFORMATION", Answer::Ok);
  RunInstaller(script, install::kFirstTime, [](Dialog& d) { d.click(1); });
  EXPECT_EQ(fs::read_symlink(root_ / "bin/fendal"), home() / "fendal");
  EXPECT_EQ(Read(data_ / "man/man1/fendal.1"), Read(CARBOOKS_BINARY_DIR "/fendal/fendal.1"));
  EXPECT_EQ(Read(data_ / "bash-completion/completions/fendal"),
            Read(CARBOOKS_BINARY_DIR "/fendal/fendal.bash"));
}

TEST_F(InstallerTest, UpgradeFindsTheInstallationAndKeepsTheBooks) {
  {
    Script script;
    script.answer(installed_, "INFORMATION", Answer::Ok);
    RunInstaller(script, install::kFirstTime, [](Dialog& d) { d.click(1); });
  }
  Write(home() / "car.cat", "the user's categories");
  Write(home() / "DATA.dat", "the user's book");
  // Takes away the first installation's menu entry and icons, so that an entry found later could
  // come only from the upgrade.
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
  // The upgrade keeps the program it replaces under this name.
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
    // No timer has fired yet, so this is the value the copying starts with.
    EXPECT_EQ(bar->percent(), 4);
    platform::Size size = bar->size();
    // The image starts out black, so a pixel the bar leaves unpainted fails the checks below.
    platform::Bitmap image(size.width, size.height, platform::kBlack);
    platform::DrawingContext dc(image);
    bar->paint(dc);
    // 4 percent of the width, rounded to the nearest pixel in whole numbers: for 320 pixels (2560
    // + 100) / 200 is 13, where the exact value is 12.8. The checks then look on both sides of
    // that edge.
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
    // Button 2 is Exit Installation; pressed before Continue, it must leave no folder behind.
    RunInstaller(script, install::kFirstTime, [](Dialog& d) { d.click(2); });
    EXPECT_EQ(Boxes(script), std::vector<std::string>{Shown(install::kFailed)});
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_FALSE(fs::exists(home()));
  }
  {
    Script script;
    // Here `mode` is the exit button of the question, so the INSTALL_DLG handler must not run.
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

// FILES.DAT with `text` as the name of the second file.
std::string SmallList(const std::string& text) {
  // The fifth character of "CARBS" is the "S" that makes the installer ask for the mode. The empty
  // line is the subdirectory, so the files go straight into the default directory.
  return "CARBS\r\nC:\\CARBOOKS\\\r\nCar Books\r\nExpense Book\r\n\r\nfendal\r\n1\r\n"
         "fendal_\r\n" +
         text + "\r\ncar.cat_\r\n<<\r\n";
}

// A disk of one program: its compressed executable, a text and the compressed car.cat.
class SmallDiskTest : public ScriptedInstallerTest {
 protected:
  void SetUp() override {
    ScriptedInstallerTest::SetUp();
    Write(disk_ / "FILES.DAT", SmallList("README.TXT"));
    std::string program;
    // A fixed, uneven pattern of bytes from 0 to 250. The largest square is just under 400,000,000
    // and fits an int.
    for (int i = 0; i < 20000; ++i) program += static_cast<char>((i * i / 7) % 251);
    Write(disk_ / "fendal", program);
    Compress(disk_ / "fendal");
    Write(disk_ / "README.TXT", "read me");
    Write(disk_ / "car.cat", install::CategoryFile(install::StarterCategories()));
    Compress(disk_ / "car.cat");
    // Enough for any length a header may claim, so that the copying is reached.
    platform::testing::SetDriveFreeSpace('C', std::uint64_t{1} << 40);
  }
  void TearDown() override {
    // A fault not yet used up would otherwise reach the next test.
    platform::testing::ClearFileFaults();
    ScriptedInstallerTest::TearDown();
  }
};

// Every file and folder below the folder, with the files' contents.
std::map<std::string, std::string> Tree(const fs::path& folder) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::string name = fs::relative(entry.path(), folder).string();
    // Folders get a mark of their own, so an empty folder left behind also makes two trees differ.
    tree[name] = entry.is_directory() ? "<folder>" : InstallTest::Read(entry.path());
  }
  return tree;
}

struct Box {
  std::string text;
  std::string caption;
};

// A way for the installation to fail, and the boxes the user then sees.
struct Failure {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  int mode;
  // Runs before the snapshot of drive C: is taken, so what it puts there counts as having been
  // there already.
  std::function<void(const fs::path& disk, const fs::path& driveC)> damage;
  std::vector<Box> boxes;
};

// The header of the compressed executable records its expanded length in bytes 10 to 13.
void SetRecordedLength(const fs::path& disk, std::uint32_t length) {
  std::string file = InstallTest::Read(disk / "fendal_");
  // Lowest byte first: 20001 is 0x4E21 and is stored as 21 4E 00 00, one more than the 20000 bytes
  // the stream expands to.
  for (int i = 0; i < 4; ++i) file[10 + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
  InstallTest::Write(disk / "fendal_", file);
}

std::vector<Failure> Failures() {
  using install::FileFailure;
  using install::FileFailureText;
  // Follows each file error; the list with a NUL is refused before an installation begins and so
  // ends without it.
  const Box failed{install::kFailed.text, "INFO"};
  const Box exists{install::kAlreadyExists.text, "INFO"};
  auto damaged = Box{FileFailureText(FileFailure::Damaged, "fendal_"), "ERROR"};
  return {
      {"MissingFile",
       install::kFirstTime,
       [](const fs::path& disk, const fs::path&) { fs::remove(disk / "README.TXT"); },
       {{FileFailureText(FileFailure::Missing, "README.TXT"), "ERROR"}, failed}},
      {"UnwritableTarget",
       install::kFirstTime,
       [](const fs::path&, const fs::path& c) {
         fs::create_directory(c / "CARBOOKS");
         // Readable and searchable but not writable, so no file can be created in it. Root would
         // pass over this, hence WithoutFileOverride in the test.
         fs::permissions(c / "CARBOOKS", fs::perms::owner_read | fs::perms::owner_exec);
       },
       {exists,
        {FileFailureText(FileFailure::NotWritten, "C:\\CARBOOKS\\fendal"), "ERROR"},
        failed}},
      {"DriveFillsMidway",
       install::kFirstTime,
       [](const fs::path&, const fs::path&) { platform::testing::FailNthWrite(2); },
       {{FileFailureText(FileFailure::NotWritten, "C:\\CARBOOKS\\README.TXT"), "ERROR"}, failed}},
      {"HeaderCutShort",
       install::kFirstTime,
       [](const fs::path& disk, const fs::path&) { fs::resize_file(disk / "fendal_", 10); },
       {damaged, failed}},
      {"GarbageStream",
       install::kFirstTime,
       [](const fs::path& disk, const fs::path&) {
         // Keeps the 14 header bytes and fills up to 3000 with pseudo-random ones. The seed is
         // fixed and unsigned arithmetic wraps, so each run makes the same stream; the top 8 bits
         // are taken because the low ones of such a generator repeat quickly.
         std::string file = InstallTest::Read(disk / "fendal_").substr(0, 14);
         for (std::uint32_t seed = 1; file.size() < 3000;) {
           seed = seed * 1103515245u + 12345u;
           file += static_cast<char>(seed >> 24);
         }
         InstallTest::Write(disk / "fendal_", file);
       },
       {damaged, failed}},
      {"LengthDisagreesWithHeader",
       install::kFirstTime,
       [](const fs::path& disk, const fs::path&) { SetRecordedLength(disk, 20001); },
       {damaged, failed}},
      {"Claims4GB",
       install::kFirstTime,
       [](const fs::path& disk, const fs::path&) { SetRecordedLength(disk, 0xFFFFFFFFu); },
       {damaged, failed}},
      {"NulInTheList",
       install::kFirstTime,
       [](const fs::path& disk, const fs::path&) {
         // The length 11 is needed: without it the string would end at the NUL and the list would
         // name a file "READ".
         InstallTest::Write(disk / "FILES.DAT", SmallList(std::string("READ\0ME.TXT", 11)));
       },
       {{install::kCorruptedList.text, "ERROR"}}},
      // In place over an earlier installation, the last file refused its name: the earlier program
      // comes back from "ex$", the older backup and the old text come back too.
      {"UpgradeInPlace",
       install::kUpgrade,
       [](const fs::path&, const fs::path& c) {
         // OLD is not the folder the list proposes, so the installer has to find it on the drive.
         InstallTest::Write(c / "OLD" / "fendal", "old program");
         InstallTest::Write(c / "OLD" / "fendal.ex$", "older backup");
         InstallTest::Write(c / "OLD" / "README.TXT", "old text");
         InstallTest::Write(c / "OLD" / "car.cat", "the user's categories");
         // 1, 2: the older backup aside, the program to "ex$"; 3: the new program placed;
         // 4, 5: the old text aside, the new text placed.
         platform::testing::FailNthRename(5);
       },
       {{FileFailureText(FileFailure::NotWritten, "C:\\OLD\\README.TXT"), "ERROR"}, failed}},
  };
}

// Lets GoogleTest print the case by name instead of by its bytes.
void PrintTo(const Failure& failure, std::ostream* out) {
  *out << failure.name;
}

class InstallerFailureTest : public SmallDiskTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(InstallerFailureTest, NamesTheFileAndLeavesTheDiskAsItWas) {
  const Failure& failure = GetParam();
  failure.damage(disk_, driveC_);
  std::map<std::string, std::string> before = Tree(driveC_);
  Script script;
  std::vector<std::string> expected;
  for (const Box& box : failure.boxes) {
    // Each box is scripted and expected from the same entry; the comparison below also checks
    // their order and that no further box came.
    script.answer(box.text, box.caption, Answer::Ok);
    expected.push_back(box.text + " | " + box.caption);
  }
  {
    // Held only while the installer runs; the checks and the cleanup have their usual rights back.
    WithoutFileOverride asTheUser;
    RunInstaller(script, failure.mode, [](Dialog& d) { d.click(1); });
  }
  platform::testing::ClearFileFaults();
  EXPECT_EQ(Boxes(script), expected);
  EXPECT_EQ(Tree(driveC_), before) << "nothing of the installation is left";
  EXPECT_TRUE(DesktopEntries().empty());
  EXPECT_FALSE(fs::exists(config_ / "menus")) << "no menu entry";
}

INSTANTIATE_TEST_SUITE_P(Installer, InstallerFailureTest, ::testing::ValuesIn(Failures()),
                         [](const ::testing::TestParamInfo<Failure>& info) {
                           return std::string(info.param.name);
                         });

// Enter while the files are copied reaches no button: the installation finishes.
// At twice the scale the installer's dialogs, while it asks and while it copies, keep their layout.
TEST_F(SmallDiskTest, ItsDialogsKeepTheirLayoutAtTwiceTheScale) {
  testsupport::DialogShots shots;
  Script script;
  script.answer(installed_, "INFORMATION", Answer::Ok);
  script.onDialog("MAIN1_DLG", [&shots](Dialog& d) {
    shots.keep("install-welcome", d);
    d.click(1);
  });
  script.onDialog("FIRST_MESSAGE", [&shots](Dialog& d) {
    shots.keep("install-first-or-upgrade", d);
    d.click(install::kFirstTime);
  });
  script.onDialog("INSTALL_DLG", [&shots, &script](Dialog& d) {
    shots.keep("install-target-directory", d);
    d.click(1);
    // One round of the timer, so that the second picture of this dialog shows it in the middle of
    // copying.
    script.fireTimers();
    shots.keep("install-copying", d);
    for (int i = 0; i < 100 && script.fireTimers() > 0; ++i) {
    }
  });
  install::RunInstaller(source_);
  testsupport::ExpectTheSameLayoutAtTwiceTheScale(shots);
}

TEST_F(SmallDiskTest, EnterWhileCopyingNeverEndsTheInstallation) {
  Script script;
  script.answer(installed_, "INFORMATION", Answer::Ok);
  RunInstaller(script, install::kFirstTime, [&script](Dialog& d) {
    d.focus(install::kDirectoryField);
    // The first Enter presses Continue from the directory field and starts the copying.
    d.pressKey({platform::key::Enter});
    // Exit Installation stays enabled while Continue does not, so an Enter passed on to a button
    // would land there and end the installation.
    ASSERT_TRUE(d.isControlEnabled(2));
    ASSERT_FALSE(d.isControlEnabled(1)) << "Enter pressed Continue";
    for (int tick = 0; tick < 3; ++tick) {
      d.pressKey({platform::key::Enter});
      script.fireTimers();
    }
  });
  EXPECT_EQ(Boxes(script), std::vector<std::string>{installed_ + " | INFORMATION"});
  EXPECT_EQ(Read(home() / "README.TXT"), "read me");
  EXPECT_EQ(DesktopEntries().size(), 1u);
}

// "Exit Installation" while the files are copied takes back what was copied.
TEST_F(SmallDiskTest, ExitWhileCopyingLeavesNothing) {
  Script script;
  script.answer(install::kFailed.text, "INFO", Answer::Ok);
  RunInstaller(script, install::kFirstTime, [&script](Dialog& d) {
    d.click(1);
    // Two rounds come before the exit, so there are copied files to take back.
    script.fireTimers();
    script.fireTimers();
    d.click(2);
  });
  EXPECT_EQ(Boxes(script), std::vector<std::string>{Shown(install::kFailed)});
  // The target folder goes too, since the installation created it.
  EXPECT_FALSE(fs::exists(home()));
}

}  // namespace
}  // namespace install_test
