// The trip book's start: a second copy only says that the first one runs; a signal during the
// start-up message ends the first one as its close would.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "pathwik/pathwik_app.h"
#include "pathwik/pathwik_book_window.h"
#include "platform/os/previous_instance.h"
#include "platform/testing/testing.h"
#include "tests/pathwik/trip_app.h"
#include "tests/support/hex.h"
#include "tests/support/program_signals.h"

namespace pathwik {
namespace {

TEST(PathwikStart, ASecondCopyOnlySaysThatTheFirstRuns) {
  // The instance locks live in a runtime folder of this test's own, so that programs that other
  // tests start side by side do not meet them.
  testsupport::TempFolder runtime;
  const char* previousRuntime = std::getenv("XDG_RUNTIME_DIR");
  const std::string restored = previousRuntime ? previousRuntime : "";
  setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
  testsupport::TempFolder folder;
  pid_t first = fork();
  if (first == 0) {
    // The first copy waits at its start-up message in an empty folder.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execl(PATHWIK_PROGRAM, PATHWIK_PROGRAM, nullptr);
    _exit(127);
  }
  // Give the first copy time to take its instance lock.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  testsupport::TempFolder second;
  {
    platform::testing::Script script;
    script.answer("Program is already running.", "INFO", platform::Answer::Ok);
    EXPECT_EQ(aids::RunBookProgram(testing::TripApp(), PathwikProgram()), 0);
    ASSERT_EQ(script.boxes().size(), 1u);
    EXPECT_FALSE(script.boxes()[0].hadOwner);
  }
  EXPECT_FALSE(second.exists("DATA.dat"));
  // Each program is single-instance on its own: the expense book still starts beside it.
  EXPECT_FALSE(platform::PreviousInstance("fendal"));
  platform::testing::ReleaseInstanceLocks();
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  if (previousRuntime) {
    setenv("XDG_RUNTIME_DIR", restored.c_str(), 1);
  } else {
    unsetenv("XDG_RUNTIME_DIR");
  }
}

// An empty folder: the start-up message about the new book waits for its answer. SIGTERM, sent
// as soon as the program catches it (before or while the message shows), closes the message as
// Escape would, and the program ends as the close of its frame ends it, the new book written.
TEST(PathwikStart, SigtermAtTheStartUpMessageEndsTheProgram) {
  testsupport::TempFolder folder;
  const pid_t program = platform::testing::ForkForToolkit();
  if (program == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // An instance lock of its own: no other copy on the machine makes it the second one.
    setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    execl(PATHWIK_PROGRAM, PATHWIK_PROGRAM, nullptr);
    _exit(127);
  }
  const bool caught = testsupport::WaitUntilCaught(program, PATHWIK_PROGRAM, SIGTERM);
  kill(program, caught ? SIGTERM : SIGKILL);
  EXPECT_EQ(testsupport::ExitCode(program), 0);
  ASSERT_TRUE(caught);
  EXPECT_NE(folder.read("DATA.dat").find(kBookKind), std::string::npos);
}

}  // namespace
}  // namespace pathwik
