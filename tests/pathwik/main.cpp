/*
 * Runs the GoogleTest suites once platform failure reports and Pathwik's types are set up.
 */
#include <gtest/gtest.h>

#include "pathwik/pathwik_app.h"
#include "tests/support/gtest_script.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::ReportPlatformFailuresToGTest();
  pathwik::RegisterPathwikTypes();
  return RUN_ALL_TESTS();
}
