#pragma once
// The trip book on the command line: its columns, its record check, its totals, its report.
#include "books_cli/command_line_book.h"

namespace pathwik {

books_cli::CommandLineBook PathwikCommandLine();

}  // namespace pathwik
