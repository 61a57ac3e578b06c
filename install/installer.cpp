/*
 * Leads the user from the main window through the file list, the optional mode question and the
 * directory dialog to a closing message. Each window runs modally, so control returns here with
 * its result before the next step begins. The main window closes after one run, whatever its
 * outcome.
 */
#include "install/installer.h"

#include "install/dialog_messenger.h"
#include "install/file_list.h"
#include "install/install_dialog.h"
#include "install/templates.h"
#include "platform/os/drives.h"
#include "platform/os/previous_instance.h"
#include "platform/ui/dialog.h"

namespace install {
namespace {

// "FIRST_MESSAGE": first-time installation, upgrade, or neither.
class ModeQuestion : public platform::Dialog {
 public:
  ModeQuestion() : Dialog(ModeTemplate()) {}

 private:
  void command(int id, int notifyCode) override {
    if (notifyCode != platform::notify::Clicked) return;
    // Button 2 ends the question as well; the caller takes any answer but the two modes as
    // leaving, without a message.
    if (id == kFirstTime || id == kUpgrade || id == 2) end(id);
  }
};

// Reads the list, asks the mode and runs the target directory dialog, then says how it ended.
void RunInstallation(platform::Window& owner, const std::string& sourceDirectory) {
  DialogMessenger messenger(&owner);
  FileList list;
  if (!ReadFileList(sourceDirectory, list)) {
    messenger.show(kCorruptedList);
    return;
  }
  Mode mode = Mode::FirstTime;
  if (list.asksMode) {
    int answer = ModeQuestion().runModal(&owner);
    if (answer != kFirstTime && answer != kUpgrade) return;
    mode = answer == kUpgrade ? Mode::Upgrade : Mode::FirstTime;
  }
  // Copied now because the list is moved into the dialog on the next line, while the closing
  // message still needs the group.
  std::string group = list.sections.front().group;
  InstallDialog dialog(std::move(list), sourceDirectory, mode,
                       platform::DriveOfHostPath(sourceDirectory));
  if (dialog.runModal(&owner) == platform::kOk) {
    platform::Beep();
    messenger.show(InstalledText(group), kInstalled);
  } else {
    messenger.show(kFailed);
  }
}

// "MAIN1_DLG": "&OK" runs the installation, after which the installer ends.
class MainWindow : public platform::Dialog {
 public:
  explicit MainWindow(std::string sourceDirectory)
      : Dialog(MainTemplate()), source_(std::move(sourceDirectory)) {}

 private:
  void setUp() override { setBackground(kCyan); }
  void command(int id, int notifyCode) override {
    if (notifyCode != platform::notify::Clicked) return;
    if (id == 1) RunInstallation(*this, source_);
    if (id == 1 || id == 2) end(id);
  }
  std::string source_;
};

}  // namespace

int RunInstaller(const std::string& sourceDirectory) {
  // Checked before any window opens; the message therefore has no owner. The exit code is 0 on
  // both paths.
  if (platform::PreviousInstance("install")) {
    DialogMessenger(nullptr).show(kAlreadyRunning);
    return 0;
  }
  MainWindow(sourceDirectory).runModal(nullptr);
  return 0;
}

}  // namespace install
