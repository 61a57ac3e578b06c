// The expense book from start to exit, in a fresh book folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "book/book_frame.h"
#include "core/book_types.h"
#include "core/data_file_messages.h"
#include "fendal/fendal_app.h"
#include "fendal/fendal_book_window.h"
#include "platform/testing/testing.h"
#include "platform/ui/application.h"
#include "tests/fendal/book_fixture.h"
#include "tests/support/hex.h"

namespace fendal {
namespace {

using platform::Answer;
using platform::testing::Script;
using testsupport::Hex;
using testsupport::TempFolder;
using testsupport::ToHex;

using testing::App;

// Starts the book in the current folder, as the program does, and closes its frame.
void StartAndClose() {
  App();
  core::BookFrame frame("Fendal");
  ASSERT_TRUE(frame.create(std::make_unique<FendalBookWindow>("Fendal")));
  EXPECT_EQ(frame.caption(), "Fendal - " + frame.book()->dataFile().fileName());
  frame.close();
  EXPECT_TRUE(frame.isClosed());
}

TEST(FendalStart, AnEmptyFolderGivesANewBookSavedAtExit) {
  TempFolder folder;
  {
    Script script;
    script.answer(core::data_file_messages::kCannotOpen, "WARNING", Answer::Ok);
    StartAndClose();
    ASSERT_EQ(script.boxes().size(), 1u);
  }
  EXPECT_EQ(folder.read("DATA.dat").size(), 39u);
  {
    Script script;
    StartAndClose();
    EXPECT_TRUE(script.boxes().empty());
  }
  EXPECT_EQ(ToHex(folder.read("DATA.dat").substr(0, 4)), "12 94 00 00");
  EXPECT_EQ(folder.read("DATA.dat").size(), 39u);
}

// Whether process `pid` comes to hold a lock file open within a time that a loaded machine allows.
bool HoldsALockFile(pid_t pid) {
  const std::filesystem::path fds = "/proc/" + std::to_string(pid) + "/fd";
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < until) {
    std::error_code error;
    for (const auto& fd : std::filesystem::directory_iterator(fds, error)) {
      if (std::filesystem::read_symlink(fd.path(), error).extension() == ".lock") return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

TEST(FendalStart, ASecondCopyOnlySaysThatTheFirstRuns) {
  TempFolder folder;
  pid_t first = fork();
  if (first == 0) {
    // The first copy waits at its start-up message in an empty folder.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execl(FENDAL_PROGRAM, FENDAL_PROGRAM, nullptr);
    _exit(127);
  }
  ASSERT_TRUE(HoldsALockFile(first)) << "the first copy took no instance lock";
  TempFolder second;
  {
    Script script;
    script.answer("Program is already running.", "INFO", Answer::Ok);
    EXPECT_EQ(RunFendal(App()), 0);
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_FALSE(script.boxes()[0].hadOwner);
  }
  EXPECT_FALSE(second.exists("DATA.dat"));
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
}

}  // namespace
}  // namespace fendal
