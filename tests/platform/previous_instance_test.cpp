#include "platform/os/previous_instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

// A second process reports the first one, and the lock goes with the process that held it.
TEST(PreviousInstance, SeenFromAnotherProcessUntilItEnds) {
  const std::string program = "platform-test-" + std::to_string(getpid());
  int ready[2];
  int done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const bool previous = PreviousInstance(program);
    char c = previous ? 'y' : 'n';
    (void)!write(ready[1], &c, 1);
    (void)!read(done[0], &c, 1);
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'n');
  EXPECT_TRUE(PreviousInstance(program));
  (void)!write(done[1], &c, 1);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_FALSE(PreviousInstance(program));
  EXPECT_FALSE(PreviousInstance(program));  // this process holds it now
}

}  // namespace
}  // namespace platform
