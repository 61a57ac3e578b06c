#pragma once
// The program's arguments: which command, on which book, with which files.
#include <string>
#include <utility>
#include <vector>

#include "books_cli/command_line_book.h"

namespace books_cli {

// Exit status of every command.
constexpr int kExitGood = 0;
constexpr int kExitBadData = 1;
constexpr int kExitBadUsage = 2;

inline constexpr const char* kDefaultBook = "DATA.dat";

enum class CommandKind { Window, Help, Version, ExportCsv, ImportCsv, Report, Check, Stats };

struct Command {
  CommandKind kind = CommandKind::Window;
  std::string book = kDefaultBook;
  std::string csvFile;          // the import's CSV file
  std::string output;           // the export's file; empty: standard output
  bool json = false;            // --stats as JSON
  bool locale = false;          // --export-csv writes for the spreadsheet of the user's locale
  bool dryRun = false;          // --import-csv only tells what it would add
  bool keepDuplicates = false;  // --import-csv adds rows equal to an entry of the book too
  bool decimalComma = false;    // --import-csv reads its amounts with a decimal comma
  std::string dateForm;         // --date-format FORM of an import; empty: the book's own
  // --column FIELD=HEADER of an import, in order: the book's column FIELD ("-": none) is read from
  // the header cell HEADER.
  std::vector<std::pair<std::string, std::string>> columnNames;
  std::string error;  // bad usage, said in one line
};

// The arguments after the program's name; none starts the window.
Command ParseCommandLine(std::vector<std::string> arguments);

// The text of --help.
std::string UsageText(const CommandLineBook& book);

}  // namespace books_cli
