#pragma once
// The state of the running test script, for the services that it answers.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/testing.h"

namespace platform::testing {

struct Script::State {
  std::map<std::pair<std::string, std::string>, std::deque<Answer>> answers;
  std::map<std::string, std::function<void(Dialog&)>> dialogs;
  std::function<int(const PopupMenu&)> popup;
  std::deque<std::optional<std::string>> files;
  bool realFileDialogs = false;
  std::deque<std::optional<FontRequest>> fonts;

  std::vector<ShownBox> boxes;
  std::vector<ShownFileDialog> fileDialogs;
  std::vector<FontRequest> fontDialogs;
  std::vector<std::string> dialogsRun;
  int beeps = 0;

  struct Timer {
    Window* window;
    int id;
    int milliseconds;
    long order;
  };
  std::vector<Timer> timers;
  long nextOrder = 0;
};

// True when boxes and dialogs must not wait for a user: a script runs, or a test program set a
// failure handler.
bool UnderTest();

}  // namespace platform::testing
