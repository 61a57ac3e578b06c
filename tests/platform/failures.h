#pragma once
// Collects the platform's test failures for a test that expects them.
#include <string>
#include <vector>

#include "platform/testing/testing.h"
#include "tests/support/gtest_script.h"

class CaptureFailures {
 public:
  CaptureFailures() {
    platform::testing::SetFailureHandler([this](const std::string& m) { messages.push_back(m); });
  }
  ~CaptureFailures() { testsupport::ReportPlatformFailuresToGTest(); }
  std::vector<std::string> messages;
};
