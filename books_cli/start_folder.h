#pragma once
// The folder a book program starts in. `--folder DIR` before everything else starts it (its window
// or its command) in DIR; a bare `--folder` (the menu entry of the distribution's package) in the
// user's own book folder, ~/CarBooks or ~/TripBook. Either folder is made when it is missing.
#include <optional>

#include "books_cli/command_line_book.h"

namespace books_cli {

// Enters the folder that a leading --folder names and takes its arguments off argv; none when
// there is none. The exit status of bad usage or of a folder that cannot be made or entered,
// after saying why, or none to go on.
std::optional<int> EnterStartFolder(int& argc, char**& argv, const CommandLineBook& book);

}  // namespace books_cli
