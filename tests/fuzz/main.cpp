/*
 * Prepares the process and registers the fuzz types before running tests.
 */
#include <gtest/gtest.h>

#include "fuzz/loaders.h"
#include "tests/support/fresh_program.h"

int main(int argc, char** argv) {
  testsupport::StartAsAFreshProgram(argc, argv);
  fuzz::RegisterTypes();
  return RUN_ALL_TESTS();
}
