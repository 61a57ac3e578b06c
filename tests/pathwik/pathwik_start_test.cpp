// The trip book's start: a second copy only says that the first one runs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "pathwik/pathwik_app.h"
#include "platform/previous_instance.h"
#include "platform/testing.h"
#include "tests/pathwik/trip_app.h"
#include "tests/support/hex.h"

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

}  // namespace
}  // namespace pathwik
