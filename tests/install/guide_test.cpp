// Each program's guide and modules on the distribution disk: make disk lists them in the program's
// section of FILES.DAT, the installer puts them beside the program, and the help viewer of the
// installed program finds its guide there before the source tree's.
#include <gtest/gtest.h>

#include "install/install_dialog.h"
#include "install/installer.h"
#include "install/messages.h"
#include "install/templates.h"
#include "install_fixture.h"
#include "platform/testing/testing.h"
#include "platform/ui/dialog.h"
#include "platform/ui/help_viewer.h"

namespace install_test {
namespace {

using platform::Dialog;
using platform::testing::Script;

const fs::path kSourceHelp = fs::path(CARBOOKS_SOURCE_DIR) / "resources" / "help";

class GuideTest : public InstallTest {
 protected:
  // A disk of both programs made from a build folder whose programs are small stand-ins (the real
  // ones take long to compress): the installer, car.cat's tool and the icons' tool are the built
  // ones.
  void SetUp() override {
    InstallTest::SetUp();
    const fs::path build = root_ / "build";
    fs::create_directories(build / "install");
    for (const char* tool : {"install", "car_cat_tool"})
      fs::create_symlink(fs::path(CARBOOKS_BINARY_DIR) / "install" / tool,
                         build / "install" / tool);
    fs::create_directories(build / "aids");
    fs::create_symlink(fs::path(CARBOOKS_BINARY_DIR) / "aids" / "program_icons_tool",
                       build / "aids" / "program_icons_tool");
    for (const char* program : {"fendal", "pathwik"}) {
      fs::create_directories(build / program);
      Write(build / program / program, std::string("the program ") + program);
      fs::permissions(build / program / program, fs::perms::owner_all);
    }
    fs::create_directories(build / "modules");
    for (const char* module : kModules)
      Write(build / "modules" / module, std::string("the module ") + module);
    ASSERT_EQ(MakeDisk(disk_, ""), 0);
  }

  // make_disk.sh on the stand-ins' build folder, for `programs` ("" for all).
  int MakeDisk(const fs::path& disk, const std::string& programs) {
    const std::string command = "sh '" CARBOOKS_SOURCE_DIR "/install/make_disk.sh' '" +
                                (root_ / "build").string() + "' '" CARBOOKS_SOURCE_DIR "' '" +
                                disk.string() + "' " + programs + " 2>/dev/null";
    return std::system(command.c_str());
  }

  void Install() {
    Script script;
    script.answer(install::InstalledText("Car Books"), "INFORMATION", platform::Answer::Ok);
    script.onDialog("MAIN1_DLG", [](Dialog& d) { d.click(1); });
    script.onDialog("FIRST_MESSAGE", [](Dialog& d) { d.click(install::kFirstTime); });
    script.onDialog("INSTALL_DLG", [&script](Dialog& d) {
      d.click(1);
      for (int i = 0; i < 100 && script.fireTimers() > 0; ++i) {
      }
    });
    install::RunInstaller(source_);
    ASSERT_EQ(script.boxes().size(), 1u);
  }

  static constexpr const char* kModules[] = {"carbooks_printing.so", "carbooks_serial.so"};
  fs::path folderOf(const std::string& program) const {
    return driveC_ / "CARBOOKS" / (program == "fendal" ? "FENDAL" : "PATHWIK");
  }
};

TEST_F(GuideTest, EachGuideIsInstalledBesideItsProgramAndHelpFindsItThere) {
  Install();
  EXPECT_EQ(DesktopEntries().size(), 2u) << "a menu entry for each program";

  for (const std::string program : {"fendal", "pathwik"}) {
    const fs::path folder = folderOf(program);
    const std::string guide = program + ".html";
    ASSERT_TRUE(fs::exists(folder / program)) << program;
    EXPECT_EQ(Read(folder / guide), Read(kSourceHelp / guide)) << program;
    EXPECT_FALSE(fs::exists(folder / (program == "fendal" ? "pathwik.html" : "fendal.html")))
        << "each guide in its own program's section";
    EXPECT_EQ(platform::FindHelpFile(guide, folder.string()), (folder / guide).string());
    // A developer's build has no guide beside it: the source tree's is shown.
    EXPECT_EQ(platform::FindHelpFile(guide, (root_ / "build" / program).string()),
              (kSourceHelp / guide).lexically_normal().string());
  }
}

// Both programs print; only the expense book dials.
TEST_F(GuideTest, EachProgramGetsTheModulesItLoadsBesideIt) {
  Install();
  EXPECT_EQ(Read(folderOf("fendal") / kModules[0]), "the module carbooks_printing.so");
  EXPECT_EQ(Read(folderOf("fendal") / kModules[1]), "the module carbooks_serial.so");
  EXPECT_EQ(Read(folderOf("pathwik") / kModules[0]), "the module carbooks_printing.so");
  EXPECT_FALSE(fs::exists(folderOf("pathwik") / kModules[1]));
}

TEST_F(GuideTest, AMissingModuleStopsMakeDiskForTheProgramsThatLoadIt) {
  fs::remove(root_ / "build" / "modules" / kModules[1]);
  EXPECT_NE(MakeDisk(root_ / "disk2", "fendal"), 0);
  EXPECT_FALSE(fs::exists(root_ / "disk2")) << "no disk begun";
  EXPECT_EQ(MakeDisk(root_ / "disk3", "pathwik"), 0);
  fs::remove(root_ / "build" / "modules" / kModules[0]);
  EXPECT_NE(MakeDisk(root_ / "disk4", "pathwik"), 0);
}

TEST_F(GuideTest, AGuideReferringToAMissingFileStopsMakeDisk) {
  const fs::path source = root_ / "source";
  fs::create_directories(source / "resources" / "help");
  fs::copy(fs::path(CARBOOKS_SOURCE_DIR) / "install", source / "install",
           fs::copy_options::recursive);
  Write(source / "resources" / "help" / "fendal.html",
        "<html><body><a href=\"#top\">top</a><img src=\"car.png\"></body></html>");
  const std::string command = "sh '" + (source / "install" / "make_disk.sh").string() + "' '" +
                              (root_ / "build").string() + "' '" + source.string() + "' '" +
                              (root_ / "disk2").string() + "' fendal 2>/dev/null";
  EXPECT_NE(std::system(command.c_str()), 0);
  Write(source / "resources" / "help" / "car.png", "a picture");
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(fs::exists(root_ / "disk2" / "car.png_"));
  EXPECT_NE(Read(root_ / "disk2" / "FILES.DAT").find("fendal_\r\nfendal.html_\r\ncar.png_\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace install_test
