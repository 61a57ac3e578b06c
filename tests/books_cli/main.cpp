/*
 * Runs the registered Google Tests, with a hook that resets the one program state.
 */
#include <gtest/gtest.h>

#include "core/program_state.h"
#include "tests/support/fresh_start.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::StartEveryTestFresh([] { core::TheProgramState().reset(); });
  return RUN_ALL_TESTS();
}
