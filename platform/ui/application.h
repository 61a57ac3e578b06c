#pragma once
// The application object: one per process, created before any window. It gives the programs
// their look (a grey palette on the Fusion style), runs the message loop, and passes on the
// system's requests to end the program.
#include <functional>
#include <memory>
#include <string>

namespace platform {

class Application {
 public:
  // Screen: the desktop's display. None: no display is opened (a command line that only measures
  // text and prints to files); windows are never shown.
  enum class Display { Screen, None };

  explicit Application(const std::string& name, Display display = Display::Screen);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  // The name a screen reader announces the program by ("Fendal"); the application object keeps
  // its own name (the window class, "FendalApp").
  void setSpokenName(const std::string& name);

  // Runs the message loop until quit() (a frame window's close calls it) or until the last
  // window closes; returns the exit code.
  int run();
  // Ends the message loop of run(), and every loop that runs inside it. Outside run() it does
  // nothing: the toolkit would otherwise end the next modal loop at once.
  static void quit(int code);
  // Handles the events that are waiting, without blocking.
  static void processEvents();

  // The system asks the program to end: SIGTERM, SIGHUP or SIGINT, or the desktop session ends.
  // `handler` runs in the message loop (never inside a signal handler), once the modal dialogs
  // that were open have been cancelled, as a user closing them would.
  void onEndRequest(std::function<void()> handler);
  // The display went away while the message loop ran: the toolkit ends the process at once, and
  // `handler` runs just before it does (no window can be shown any more).
  void onDisplayLost(std::function<void()> handler);
  // True from the moment the system asked the program to end: nobody may be there to answer.
  static bool endRequestedBySystem();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
