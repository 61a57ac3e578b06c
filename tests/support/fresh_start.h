#pragma once
// Every test starts as a program that has just started: before each test, `reset` puts back
// the program-wide state, so that no test depends on what an earlier one left behind, also when
// the tests run twice in one process (--gtest_repeat=2).
#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace testsupport {

class FreshStart : public ::testing::EmptyTestEventListener {
 public:
  explicit FreshStart(std::function<void()> reset) : reset_(std::move(reset)) {}
  void OnTestStart(const ::testing::TestInfo&) override { reset_(); }

 private:
  std::function<void()> reset_;
};

// Runs `reset` before every test of the run.
inline void StartEveryTestFresh(std::function<void()> reset) {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart(std::move(reset)));
}

}  // namespace testsupport
