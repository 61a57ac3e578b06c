/*
 * Starts the test program: state is reset for every test, and the book and chart types are
 * registered before the tests run.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/book_types.h"
#include "core/program_state.h"
#include "platform/application.h"
#include "platform/previous_instance.h"
#include "reports/chart_types.h"
#include "tests/support/fresh_start.h"
#include "tests/support/gtest_script.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::ReportPlatformFailuresToGTest();
  testsupport::StartEveryTestFresh([] {
    core::TheProgramState().reset();
    platform::testing::ReleaseInstanceLocks();
  });
  core::RegisterBookTypes();
  reports::RegisterChartTypes();
  // The last argument 0 keeps a platform already named in the environment. Qt reads the variable
  // when the application is made, so it is set first.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::Application application("reports_tests");
  return RUN_ALL_TESTS();
}
