#pragma once
// The application object: one per process, created before any window. It gives the programs
// their look (a grey palette on the Fusion style) and runs the message loop.
#include <memory>
#include <string>

namespace platform {

class Application {
 public:
  explicit Application(const std::string& name);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  // Runs the message loop until quit() or until the last window closes; returns the exit code.
  int run();
  static void quit(int code);
  // Handles the events that are waiting, without blocking.
  static void processEvents();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
