/*
 * Turns the program's arguments into an exit status, or none when the window is to open. The start
 * folder is entered before the command runs, so a relative file name is looked up there.
 */
#include "books_cli/run_command_line.h"

#include "books_cli/book_commands.h"
#include "books_cli/command_line.h"
#include "books_cli/command_messages.h"
#include "books_cli/start_folder.h"

namespace books_cli {

std::optional<int> RunCommandLine(int argc, char** argv, const CommandLineBook& book) {
  if (const auto refused = EnterStartFolder(argc, argv, book)) return refused;
  // EnterStartFolder has moved argc and argv past the folder: prog --folder books --version comes
  // in with argc 4 and goes on with 2, so only --version is parsed.
  const Command command = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!command.error.empty()) {
    SayError(book.program, command.error + " (see " + book.program + " --help)");
    return kExitBadUsage;
  }
  switch (command.kind) {
    case CommandKind::Window:
      return std::nullopt;
    case CommandKind::Help:
      // Text that cannot be written ends with the status of bad data.
      return WriteStandardOutput(book.program, UsageText(book)) ? kExitGood : kExitBadData;
    case CommandKind::Version:
      return WriteStandardOutput(book.program, book.program + " " + CARBOOKS_VERSION + "\n")
                 ? kExitGood
                 : kExitBadData;
    case CommandKind::ExportCsv:
      return ExportBook(book, command);
    case CommandKind::ImportCsv:
      return ImportIntoBook(book, command);
    case CommandKind::Report:
      return ReportBook(book, command);
    case CommandKind::Check:
      return CheckBook(book, command);
    case CommandKind::Stats:
      return StatsOfBook(book, command);
  }
  return kExitBadUsage;
}

}  // namespace books_cli
