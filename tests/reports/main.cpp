/*
 * Registers the book and chart types and creates the application before the tests run.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/book_types.h"
#include "platform/ui/application.h"
#include "reports/charts/chart_types.h"
#include "tests/support/fresh_program.h"

int main(int argc, char** argv) {
  testsupport::StartAsAFreshProgram(argc, argv);
  core::RegisterBookTypes();
  reports::RegisterChartTypes();
  // An already chosen platform is kept; Qt reads this when the application is created.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::Application application("reports_tests");
  return RUN_ALL_TESTS();
}
