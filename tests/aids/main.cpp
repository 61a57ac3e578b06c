/*
 * Runs the tests after routing platform failures to gtest and registering the book types.
 */
#include <gtest/gtest.h>

#include "core/book_types.h"
#include "tests/support/gtest_script.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::ReportPlatformFailuresToGTest();
  core::RegisterBookTypes();
  return RUN_ALL_TESTS();
}
