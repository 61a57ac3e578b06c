// Popup menus, file dialogs and timers outside a script, and the real file dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QTimer>
#include <filesystem>

#include "platform/os/file.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/window.h"
#include "tests/platform/failures.h"
#include "tests/support/hex.h"

namespace platform {
namespace {

using testing::Script;

// The top level holds three entries: index 0 is the submenu, index 1 the command 149 and index 2
// the command 148. `view` refers into `menu`, so it is filled before more items are added to
// `menu`.
PopupMenu QuickView() {
  PopupMenu menu;
  PopupMenu& view = menu.addSubmenu("Quick Record View");
  view.addItem("Date: 1996/01/02", 0, false);
  menu.addItem("Print Record", 149);
  menu.addItem("Delete Record", 148);
  return menu;
}

// The callback takes the user's place: what it returns becomes the result of `track`. Index 2 is
// "Delete Record", hence 148.
TEST(PopupMenu, ScriptChoosesAmongTheItems) {
  Script script;
  script.onPopupMenu([](const PopupMenu& menu) {
    EXPECT_EQ(menu.items()[0].submenu->items()[0].text, "Date: 1996/01/02");
    EXPECT_FALSE(menu.items()[0].submenu->items()[0].enabled);
    return menu.items()[2].command;
  });
  EXPECT_EQ(QuickView().track(nullptr, {100, 100}), 148);
}

// Without a menu callback `track` reports one failure, collected in `failures`, and returns 0, the
// value for no choice.
TEST(PopupMenu, UnscriptedMenuFailsAndChoosesNothing) {
  CaptureFailures failures;
  Script script;
  EXPECT_EQ(QuickView().track(nullptr, {0, 0}), 0);
  EXPECT_EQ(failures.messages.size(), 1u);
}

TEST(FileDialog, ScriptGivesTheNamesInTurn) {
  CaptureFailures failures;
  Script script;
  // The answers form a queue shared by open and save dialogs: the first dialog gets the name, the
  // second the cancel. A scripted cancel gives `nullopt` without counting as a failure.
  script.chooseFile("BOOK.dat").cancelFileDialog();
  EXPECT_EQ(OpenFileDialog(nullptr, "Load Data", "*.dat"), "BOOK.dat");
  EXPECT_EQ(SaveFileDialog(nullptr, "Save As", "*.txt"), std::nullopt);
  EXPECT_TRUE(failures.messages.empty());
  EXPECT_EQ(OpenFileDialog(nullptr, "Load Data", "*.dat"), std::nullopt);  // none left
  EXPECT_EQ(failures.messages.size(), 1u);
  // The call that found the queue empty is recorded too, which makes three. ASSERT stops here on a
  // shorter list, because the next lines index into it.
  ASSERT_EQ(script.fileDialogs().size(), 3u);
  EXPECT_TRUE(script.fileDialogs()[1].save);
  EXPECT_EQ(script.fileDialogs()[0].pattern, "*.dat");
}

// The real dialogs give the chosen name as the system's bytes, also in a folder whose name is not
// ASCII, so that the file layer finds what the user chose; the report's "File Save As" included.
TEST(FileDialog, TheChosenNameIsTheSystemsBytes) {
  const std::string folderName =
      "B\xC3\xBC"
      "cher & Caf\xC3\xA9";  // UTF-8, as the system names it
  testsupport::TempFolder folder;
  std::filesystem::create_directory(folder.path() / folderName);
  // Only the file to be opened is written; "report.txt" does not exist, as a save dialog may name
  // a new file.
  folder.write(folderName + "/other.dat", "book");
  struct Case {
    const char* file;
    bool save;
  };
  for (const Case c : {Case{"other.dat", false}, Case{"report.txt", true}}) {
    SCOPED_TRACE(c.file);
    Script script;
    script.showFileDialogs();
    const QString chosen = QDir::current().filePath(QString::fromUtf8(folderName + "/" + c.file));
    // The dialog call below does not return until its dialog closes, so the answer must be queued
    // before it. The timer fires inside the dialog's own event loop, when the dialog is the active
    // modal widget. `chosen` is captured by reference and outlives that call.
    QTimer::singleShot(0, [&chosen] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->selectFile(chosen);
      // `accept` is protected in QFileDialog, so it is called by name through the meta-object.
      QMetaObject::invokeMethod(dialog, "accept");  // as its button does
    });
    const std::optional<std::string> name = c.save
                                                ? SaveFileDialog(nullptr, "File Save As", "*.txt")
                                                : OpenFileDialog(nullptr, "Load Data", "*.dat");
    EXPECT_EQ(name, folder.file(folderName + "/" + c.file));
    if (!c.save) {
      EXPECT_TRUE(name && FileExists(*name));
    }
  }
}

class Ticker : public Window {
 public:
  void timer(int id) override { fired.push_back(id); }
  std::vector<int> fired;
};

TEST(Timer, RealTimerFiresOnceInTheMessageLoop) {
  Ticker ticker;
  ticker.startTimer(3, 5);
  ticker.startTimer(4, 5);
  ticker.stopTimer(4);
  // 60 ms is twelve times the 5 ms interval, so a repeating timer would leave several 3s in the
  // list. Timer 4 was stopped before any event was processed, so a 4 there would mean that the
  // stop had no effect.
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 60) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(ticker.fired, std::vector<int>{3});
}

}  // namespace
}  // namespace platform
