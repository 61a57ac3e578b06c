#pragma once
// The start of a test executable of the book programs' layers: GoogleTest set up, failures of the
// platform layer's test hooks reported as test failures, and every test started as a program that
// has just started (the program-wide state reset, the instance locks of earlier tests let go).
#include <gtest/gtest.h>

#include "core/program_state.h"
#include "platform/os/previous_instance.h"
#include "tests/support/fresh_start.h"
#include "tests/support/gtest_script.h"

namespace testsupport {

inline void StartAsAFreshProgram(int& argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ReportPlatformFailuresToGTest();
  StartEveryTestFresh([] {
    core::TheProgramState().reset();
    platform::testing::ReleaseInstanceLocks();
  });
}

}  // namespace testsupport
