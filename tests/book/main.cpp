/*
 * Registers the book types before any test runs and returns GoogleTest's result.
 */
#include <gtest/gtest.h>

#include "core/book_types.h"
#include "tests/support/fresh_program.h"

int main(int argc, char** argv) {
  testsupport::StartAsAFreshProgram(argc, argv);
  core::RegisterBookTypes();
  return RUN_ALL_TESTS();
}
