/*
 * Sets up a fresh program, registers its types and runs the tests.
 */
#include <gtest/gtest.h>

#include "pathwik/pathwik_app.h"
#include "tests/support/fresh_program.h"

int main(int argc, char** argv) {
  testsupport::StartAsAFreshProgram(argc, argv);
  pathwik::RegisterPathwikTypes();
  return RUN_ALL_TESTS();
}
