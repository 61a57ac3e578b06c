/*
 * Turns the arguments after the program's name into one Command. The first argument is looked up
 * in a table and fixes the kind; the kind then decides which options are taken out of the list,
 * wherever they stand after the command. What is left goes to TakeOperands, which accepts file
 * names and refuses an option nobody took, so the options have to be taken first. Bad usage is not
 * thrown or printed: parsing stops at the first problem and leaves its text in the Command's
 * error. The help text is built here too, from the program's own name and description.
 */
#include "books_cli/command_line.h"

#include <algorithm>
#include <optional>

#include "books_cli/date_forms.h"

namespace books_cli {
namespace {

constexpr const char* kOutputOption = "-o";
constexpr const char* kJsonOption = "--json";
constexpr const char* kDryRunOption = "--dry-run";
constexpr const char* kKeepDuplicatesOption = "--keep-duplicates";
constexpr const char* kColumnOption = "--column";
constexpr const char* kDecimalCommaOption = "--decimal-comma";
constexpr const char* kLocaleOption = "--locale";
constexpr const char* kDateFormatOption = "--date-format";

struct CommandName {
  const char* name;
  CommandKind kind;
};

// CommandKind::Window has no name here: it is the default of Command and comes only from an empty
// argument list. A new command needs a row here, a case in ParseCommandLine and its lines in
// UsageText.
constexpr CommandName kCommands[] = {
    {"--help", CommandKind::Help},
    {"--version", CommandKind::Version},
    {"--export-csv", CommandKind::ExportCsv},
    {"--import-csv", CommandKind::ImportCsv},
    {"--report", CommandKind::Report},
    {"--check", CommandKind::Check},
    {"--stats", CommandKind::Stats},
};

// The whole argument has to match, letter case included; an abbreviation such as --exp finds
// nothing.
std::optional<CommandKind> KindOf(const std::string& argument) {
  for (const CommandName& command : kCommands) {
    if (argument == command.name) return command.kind;
  }
  return std::nullopt;
}

// The names after the command: at most `most` of them, and -o FILE where `output` is given.
bool TakeOperands(const std::vector<std::string>& arguments, std::size_t most,
                  std::vector<std::string>& names, std::string* output, std::string& error) {
  // Place 0 holds the command itself, so the names begin at 1.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // The argument after -o is taken as it stands, even with a leading dash, and a second -o
    // replaces the first file. With a null `output` this branch is passed over, and -o ends below
    // as an unknown option.
    if (output != nullptr && argument == kOutputOption) {
      if (++i == arguments.size()) {
        error = "-o needs a file name";
        return false;
      }
      *output = arguments[i];
    } else if (argument.size() > 1 && argument[0] == '-') {
      // A lone "-" has size 1, so it does not come here but counts as a name; the import takes it
      // as its file for standard input.
      error = "unknown option \"" + argument + "\"";
      return false;
    } else if (names.size() == most) {
      error = "unexpected argument \"" + argument + "\"";
      return false;
    } else {
      names.push_back(argument);
    }
  }
  return true;
}

// Whether `flag` is among the arguments after the command; it is taken out of them.
bool TakeFlag(std::vector<std::string>& arguments, const char* flag) {
  // The search starts behind the command, which needs a list that is not empty; ParseCommandLine
  // has returned by then for an empty one. Only the first match is removed, so a flag given twice
  // leaves one behind, which TakeOperands reports as an unknown option.
  const auto found = std::find(arguments.begin() + 1, arguments.end(), flag);
  if (found == arguments.end()) return false;
  arguments.erase(found);
  return true;
}

// Every --column FIELD=HEADER after the command, taken out of the arguments; false, with the
// error, for one without its FIELD=HEADER.
bool TakeColumnNames(std::vector<std::string>& arguments, Command& command) {
  // Erasing moves the later arguments down, so the loop goes on from the iterator that erase
  // returns and steps forward only past arguments it keeps.
  for (auto at = arguments.begin() + 1; at != arguments.end();) {
    if (*at != kColumnOption) {
      ++at;
      continue;
    }
    // The first "=" splits the pair, so a header may itself hold one: "A=B=C" gives the field "A"
    // and the header "B=C". An option at the very end counts as having no "=", which keeps at + 1
    // from being read past the list. "=B" (position 0) and "A=" (nothing behind it) are refused as
    // well.
    const std::size_t equals = at + 1 == arguments.end() ? std::string::npos : (at + 1)->find('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == (at + 1)->size()) {
      command.error = "--column needs FIELD=HEADER";
      return false;
    }
    command.columnNames.emplace_back((at + 1)->substr(0, equals), (at + 1)->substr(equals + 1));
    at = arguments.erase(at, at + 2);
  }
  return true;
}

// The --date-format FORM after the command, taken out of the arguments; false, with the error, for
// a form that is missing, not a form of dates, or given twice.
bool TakeDateForm(std::vector<std::string>& arguments, Command& command) {
  for (auto at = arguments.begin() + 1; at != arguments.end();) {
    if (*at != kDateFormatOption) {
      ++at;
      continue;
    }
    // A form already stored marks the second use, so two forms are an error and the later one does
    // not quietly win.
    if (!command.dateForm.empty()) {
      command.error = "--date-format is given twice";
      return false;
    }
    // The end of the list is tested before the form is read. ParseDateForm serves only as a check
    // here; the Command keeps the text, not the parsed form.
    if (at + 1 == arguments.end() || !ParseDateForm(*(at + 1))) {
      command.error = "--date-format needs a form of DD, MM and YYYY such as DD.MM.YYYY";
      return false;
    }
    command.dateForm = *(at + 1);
    at = arguments.erase(at, at + 2);
  }
  return true;
}

}  // namespace

// The list is taken by value because the Take functions erase from it; the caller's own list stays
// whole.
Command ParseCommandLine(std::vector<std::string> arguments) {
  Command command;
  if (arguments.empty()) return command;
  const std::optional<CommandKind> kind = KindOf(arguments.front());
  // The kind is still Window when the command is unknown, so a caller has to look at the error
  // before it acts on the kind.
  if (!kind) {
    command.error = "unknown command \"" + arguments.front() + "\"";
    return command;
  }
  command.kind = *kind;
  std::vector<std::string> names;
  switch (command.kind) {
    case CommandKind::ExportCsv:
      // Has to come before TakeOperands, which knows no option but -o and would refuse --locale.
      command.locale = TakeFlag(arguments, kLocaleOption);
      // Without a name the book keeps its default, kDefaultBook; the commands below do the same.
      if (TakeOperands(arguments, 1, names, &command.output, command.error) && !names.empty())
        command.book = names[0];
      break;
    case CommandKind::ImportCsv:
      command.dryRun = TakeFlag(arguments, kDryRunOption);
      command.keepDuplicates = TakeFlag(arguments, kKeepDuplicatesOption);
      command.decimalComma = TakeFlag(arguments, kDecimalCommaOption);
      // Each step runs only when the one before it succeeded, so the error told is the first one
      // met and no later step overwrites it.
      if (!TakeColumnNames(arguments, command) || !TakeDateForm(arguments, command)) break;
      // The import takes no -o, hence the null output. Up to two names fit: the CSV file, then the
      // book.
      if (!TakeOperands(arguments, 2, names, nullptr, command.error)) break;
      if (names.empty()) {
        command.error = "--import-csv needs the CSV file to import";
        break;
      }
      command.csvFile = names[0];
      if (names.size() > 1) command.book = names[1];
      break;
    case CommandKind::Report:
    case CommandKind::Check:
      if (TakeOperands(arguments, 1, names, nullptr, command.error) && !names.empty())
        command.book = names[0];
      break;
    case CommandKind::Stats:
      command.json = TakeFlag(arguments, kJsonOption);
      if (TakeOperands(arguments, 1, names, nullptr, command.error) && !names.empty())
        command.book = names[0];
      break;
    case CommandKind::Help:
    case CommandKind::Version:
    case CommandKind::Window:
      // With room for no names, whatever follows is an error: "--help x" gives the unexpected
      // argument "x".
      TakeOperands(arguments, 0, names, nullptr, command.error);
      break;
  }
  return command;
}

// The option names are written out here and not built from the constants above, so a renamed
// option has to be changed in both places. --folder is described but is no entry of kCommands:
// left in front of the arguments, it would be answered as an unknown command.
std::string UsageText(const CommandLineBook& book) {
  const std::string& p = book.program;
  return "Usage: " + p + " [--folder [DIR]] [COMMAND]\n" + book.description +
         "\nWithout a command " + p +
         " opens its window on DATA.dat in the current folder.\n"
         "  --folder [DIR]                 start in DIR, or in ~/" +
         book.bookFolder +
         " without DIR,\n"
         "                                 made when missing (the menu entry's way)\n"
         "\n"
         "Commands:\n"
         "  --export-csv [BOOK] [-o FILE]  write every entry of BOOK as CSV (UTF-8) to FILE,\n"
         "                                 or to standard output\n"
         "     [--locale]                  for a spreadsheet of the user's locale: its decimal\n"
         "                                 mark (a comma: semicolons between fields) and\n"
         "                                 a byte-order mark, to FILE as to standard output\n"
         "  --import-csv FILE [BOOK]       add the entries of the CSV file FILE to BOOK\n"
         "     [--dry-run]                 check every row and tell what would be added,\n"
         "                                 writing nothing\n"
         "     [--keep-duplicates]         add also rows equal to an entry of the book\n"
         "     [--column FIELD=HEADER]...  read the column FIELD of the book from the\n"
         "                                 header cell HEADER (FIELD - leaves it out)\n"
         "     [--decimal-comma]           read amounts such as 1.234,56 and 1 234,56\n"
         "     [--date-format FORM]        read dates in FORM (DD.MM.YYYY, MM/DD/YYYY, ...)\n"
         "                                 beside yyyy-mm-dd; without it, in the date format\n"
         "                                 of the book's options\n"
         "                                 (FILE - for standard input)\n"
         "  --report [BOOK]                write the book report to standard output\n"
         "  --check [BOOK]                 tell what looks wrong in BOOK, one finding a line\n"
         "                                 (exit status 1 when there is any)\n"
         "  --stats [BOOK] [--json]        sums for the whole book and each year (and month),\n"
         "                                 as text or as JSON (its shape: man " +
         p +
         ")\n"
         "  --help                         show this help and exit\n"
         "  --version                      show the version and exit\n"
         "\n"
         "BOOK is a data file; DATA.dat in the current folder when none is given.\n"
         "The CSV has a header row of the column names, dates as yyyy-mm-dd and amounts\n"
         "with a dot (--locale: the locale's mark); an import also reads a spreadsheet's\n"
         "re-save and a --locale export (semicolons, a decimal comma, a byte-order mark)\n"
         "and adds nothing unless every row is good. A two-digit year after the day\n"
         "and month is one of the hundred years up to next year, and a date that two\n"
         "forms read as different days is refused. A text that a\n"
         "spreadsheet would run as a formula (=, +, -, @ first) is written with an\n"
         "apostrophe in front, which the import takes off again; so is a field that the\n"
         "import would refuse or change, which the import then takes as it stands.\n"
         "\n"
         "Exit status: 0 success, 1 bad data or a file that cannot be read or written,\n"
         "2 bad usage.\n";
}

}  // namespace books_cli
