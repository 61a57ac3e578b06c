#include <gtest/gtest.h>

#include <cstdlib>

#include "core/book_types.h"
#include "platform/ui/application.h"
#include "tests/support/fresh_program.h"

int main(int argc, char** argv) {
  testsupport::StartAsAFreshProgram(argc, argv);
  core::RegisterBookTypes();
  // Widgets need the application object, one for the whole run, also when the test list is read
  // at build time without a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::Application application("aids_tests");
  return RUN_ALL_TESTS();
}
