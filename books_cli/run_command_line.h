#pragma once
// The program's start: with arguments, the command they name runs without any window and the
// program ends with its exit status; without any, the program opens its window. A leading
// --folder names the folder it starts in (books_cli/start_folder.h).
#include <optional>

#include "books_cli/command_line_book.h"

namespace books_cli {

// The exit status of the command named by argv, or none when there are no arguments.
std::optional<int> RunCommandLine(int argc, char** argv, const CommandLineBook& book);

}  // namespace books_cli
