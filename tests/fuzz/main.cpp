#include <gtest/gtest.h>

#include "core/program_state.h"
#include "fuzz/loaders.h"
#include "platform/previous_instance.h"
#include "tests/support/fresh_start.h"
#include "tests/support/gtest_script.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::ReportPlatformFailuresToGTest();
  testsupport::StartEveryTestFresh([] {
    core::TheProgramState().reset();
    platform::testing::ReleaseInstanceLocks();
  });
  fuzz::RegisterTypes();
  return RUN_ALL_TESTS();
}
