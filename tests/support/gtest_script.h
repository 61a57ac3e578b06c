#pragma once
// Makes the platform's test failures (an unscripted message box or dialog) GoogleTest failures.
#include <gtest/gtest.h>

#include "platform/testing/testing.h"

namespace testsupport {

inline void ReportPlatformFailuresToGTest() {
  platform::testing::SetFailureHandler(
      [](const std::string& message) { ADD_FAILURE() << message; });
}

}  // namespace testsupport
