// Popup menus, file dialogs and timers outside a script.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/file_dialog.h"
#include "platform/popup_menu.h"
#include "platform/window.h"
#include "tests/platform/failures.h"

namespace platform {
namespace {

using testing::Script;

// Puts the submenu at index 0, Print Record at 1 and Delete Record at 2; the script below picks by
// these places.
PopupMenu QuickView() {
  PopupMenu menu;
  PopupMenu& view = menu.addSubmenu("Quick Record View");
  view.addItem("Date: 1996/01/02", 0, false);
  menu.addItem("Print Record", 149);
  menu.addItem("Delete Record", 148);
  return menu;
}

TEST(PopupMenu, ScriptChoosesAmongTheItems) {
  Script script;
  // The handler stands in for the user: the command it returns is what track gives back, here 148
  // from index 2.
  script.onPopupMenu([](const PopupMenu& menu) {
    EXPECT_EQ(menu.items()[0].submenu->items()[0].text, "Date: 1996/01/02");
    EXPECT_FALSE(menu.items()[0].submenu->items()[0].enabled);
    return menu.items()[2].command;
  });
  EXPECT_EQ(QuickView().track(nullptr, {100, 100}), 148);
}

TEST(PopupMenu, UnscriptedMenuFailsAndChoosesNothing) {
  CaptureFailures failures;
  Script script;
  // With no handler set, 0 stands for nothing chosen, and the failure tells it from an ordinary
  // dismissal.
  EXPECT_EQ(QuickView().track(nullptr, {0, 0}), 0);
  EXPECT_EQ(failures.messages.size(), 1u);
}

TEST(FileDialog, ScriptGivesTheNamesInTurn) {
  CaptureFailures failures;
  Script script;
  // A cancelled dialog and one with no answer left both return nullopt; only the second reports a
  // failure. All three dialogs are recorded, the unanswered one too.
  script.chooseFile("BOOK.dat").cancelFileDialog();
  EXPECT_EQ(OpenFileDialog(nullptr, "Load Data", "*.dat"), "BOOK.dat");
  EXPECT_EQ(SaveFileDialog(nullptr, "Save As", "*.txt"), std::nullopt);
  EXPECT_TRUE(failures.messages.empty());
  EXPECT_EQ(OpenFileDialog(nullptr, "Load Data", "*.dat"), std::nullopt);  // none left
  EXPECT_EQ(failures.messages.size(), 1u);
  ASSERT_EQ(script.fileDialogs().size(), 3u);
  EXPECT_TRUE(script.fileDialogs()[1].save);
  EXPECT_EQ(script.fileDialogs()[0].pattern, "*.dat");
}

// Notes the id of each timer call, so that both the number and the order of calls can be checked.
class Ticker : public Window {
 public:
  void timer(int id) override { fired.push_back(id); }
  std::vector<int> fired;
};

TEST(Timer, RealTimerFiresOnceInTheMessageLoop) {
  Ticker ticker;
  ticker.startTimer(3, 5);
  ticker.startTimer(4, 5);
  // Stopped before any events are processed, so timer 4 must leave no trace.
  ticker.stopTimer(4);
  QElapsedTimer clock;
  // Timers need the event loop to run. Sixty milliseconds leave room for timer 3 to fire again, so
  // the single entry shows that it does not repeat.
  clock.start();
  while (clock.elapsed() < 60) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(ticker.fired, std::vector<int>{3});
}

}  // namespace
}  // namespace platform
