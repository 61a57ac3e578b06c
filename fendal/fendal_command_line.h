#pragma once
// The expense book on the command line: its columns, its record check, its totals, its report.
#include "books_cli/command_line_book.h"

namespace fendal {

books_cli::CommandLineBook FendalCommandLine();

}  // namespace fendal
