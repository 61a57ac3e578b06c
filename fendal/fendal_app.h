#pragma once
// The expense book program from its start to its end.
#include "book/book_program.h"

namespace platform {
class Application;
}

namespace core {
class BookFrame;
}

namespace fendal {

inline constexpr const char* kTitle = "Fendal";

// Makes the program's pictures and help dialogs known; once, before any window.
void LoadResources();
// The program's identity, files and book window.
aids::BookProgram FendalProgram();
// The first instance's start: the book window in `frame`, then the accelerator table "HOTKEYS".
// Returns the start-up status: 0 good, otherwise the error code to report.
int CreateMainWindow(core::BookFrame& frame);

// Registers the stream types of the program; once, before anything else.
void RegisterFendalTypes();
// Runs the program on its application object: a second copy only says that the first one runs.
// Returns the exit code.
int RunFendal(platform::Application& app);

}  // namespace fendal
