/*
 * Runs the install tests once googletest has taken its own flags out of the arguments, the widget
 * application exists and the per-test hooks are in place.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/os/previous_instance.h"
#include "platform/ui/application.h"
#include "tests/support/fresh_start.h"
#include "tests/support/gtest_script.h"

int main(int argc, char** argv) {
  // The 0 keeps a platform already set in the environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // real widgets, no display
  ::testing::InitGoogleTest(&argc, argv);
  platform::Application application("install_tests");
  testsupport::ReportPlatformFailuresToGTest();
  testsupport::StartEveryTestFresh(platform::testing::ReleaseInstanceLocks);
  return RUN_ALL_TESTS();
}
