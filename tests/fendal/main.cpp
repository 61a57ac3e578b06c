/*
 * Runs the expense book's tests after hooking platform failures into GoogleTest and registering
 * its types.
 */
#include <gtest/gtest.h>

#include "fendal/fendal_app.h"
#include "tests/support/gtest_script.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::ReportPlatformFailuresToGTest();
  fendal::RegisterFendalTypes();
  return RUN_ALL_TESTS();
}
