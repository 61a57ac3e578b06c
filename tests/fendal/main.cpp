/*
 * Starts the test program afresh, registers its types, then runs every test.
 */
#include <gtest/gtest.h>

#include "fendal/fendal_app.h"
#include "tests/support/fresh_program.h"

int main(int argc, char** argv) {
  testsupport::StartAsAFreshProgram(argc, argv);
  fendal::RegisterFendalTypes();
  return RUN_ALL_TESTS();
}
