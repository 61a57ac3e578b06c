#pragma once
// A book program from its start to its end: one instance, the colour settings, the frame with its
// book window and the accelerator table, the message loop.
#include <functional>
#include <memory>

#include "aids/bitmap_resources.h"

namespace platform {
class Application;
}

namespace core {
class BookFrame;
class BookWindow;
}  // namespace core

namespace aids {

struct BookProgram {
  const char* instanceName;  // the program's instance lock ("fendal")
  const char* title;         // the frame's caption ("Fendal")
  const char* colorFile;     // "color.lst"
  IconOf icon;               // its "ICON_1"
  // Makes the program's pictures and help dialogs known; once, before any window.
  std::function<void()> loadResources;
  std::function<std::unique_ptr<core::BookWindow>()> createBookWindow;
};

// The first instance's start: the book window in `frame`, then the accelerator table "HOTKEYS".
// Returns the start-up status: 0 good, kBookOpenElsewhere when another copy holds the book (the
// user was told; the program ends quietly), otherwise the error code to report.
constexpr int kBookOpenElsewhere = 1;
int CreateMainWindow(core::BookFrame& frame, const BookProgram& program);

// Signals, the desktop session's end and the display going away close the book, which saves it;
// a request to end that came before this call closes it at once.
void CloseWhenTheSystemEnds(platform::Application& app, core::BookFrame& frame);

// Runs the program on its application object: a second copy only says that the first one runs.
// Returns the exit code.
int RunBookProgram(platform::Application& app, const BookProgram& program);

}  // namespace aids
