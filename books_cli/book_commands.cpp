#include "books_cli/book_commands.h"

#include <set>

#include "books_cli/book_check.h"
#include "books_cli/book_stats.h"
#include "books_cli/command_messages.h"
#include "books_cli/csv_export.h"
#include "books_cli/csv_import.h"
#include "books_cli/csv_input.h"
#include "books_cli/field_text.h"
#include "books_cli/opened_book.h"
#include "core/collection.h"
#include "core/date_text.h"
#include "platform/os/file.h"
#include "platform/os/number_locale.h"
#include "platform/ui/application.h"
#include "reports/book_report/book_report.h"
#include "reports/engine/report_settings.h"

namespace books_cli {

namespace {

// The report's text goes out as it is laid out.
class StandardOutput : public reports::TextOutput {
 public:
  bool put(std::string_view bytes) override { return PutStandardOutput(bytes); }
};

// Whether the two names stand for one file (letter case aside, links followed).
bool SameFile(const std::string& a, const std::string& b) {
  const auto file = [](const std::string& name) {
    return platform::FollowLinks(platform::ResolveName(platform::FullPath(name)));
  };
  return file(a) == file(b);
}

// The names the import reads the header with: the --column choices and the book's common names.
// False, said, when a choice names no column of the book.
bool HeaderNamesOf(const CommandLineBook& book, const Command& command, HeaderNames& names) {
  for (const auto& [field, header] : command.columnNames) {
    const BookColumn* column = field == "-" ? nullptr : FindColumn(book.columns, field);
    if (field != "-" && column == nullptr) {
      SayError(book.program,
               "--column " + field + "=" + header + ": the book has no column \"" + field + "\"");
      return false;
    }
    names.chosen.push_back({header, column});
  }
  names.common = book.commonNames;
  return true;
}

// The folder of the book named `book`, as the start of a name in it: "" or ending in "/".
std::string FolderOf(const std::string& book) {
  const std::size_t slash = book.rfind('/');
  return slash == std::string::npos ? "" : book.substr(0, slash + 1);
}

// The forms an import reads its cells in: --decimal-comma, and the dates in --date-format's form
// or else in the date format of the book's own options.
CellForms CellFormsOf(const CommandLineBook& book, const Command& command) {
  CellForms forms{.decimalComma = command.decimalComma, .dates = {}};
  forms.dates.more = command.dateForm.empty()
                         ? BookDateForm(book.bookDateFormat(FolderOf(command.book)))
                         : ParseDateForm(command.dateForm);
  return forms;
}

// The rows of the CSV input as entries; none, with every fault said, unless all are good.
bool ReadEntries(const CommandLineBook& book, const Command& command,
                 std::vector<core::RecordPtr>& entries) {
  const std::string& csvFile = command.csvFile;
  HeaderNames names;
  if (!HeaderNamesOf(book, command, names)) return false;
  std::vector<std::string> told;
  names.told = &told;
  const std::string shown = CsvInputShownName(csvFile);
  std::string text;
  if (!ReadCsvInput(csvFile, text)) {
    SayError(book.program, shown + " cannot be read");
    return false;
  }
  ImportedRows rows =
      ImportRows(ReadCsv(text), book.columns, book.acceptable, names, CellFormsOf(book, command));
  for (const std::string& line : told) SayError(book.program, shown + ": " + line);
  for (const RowFault& fault : rows.faults) {
    SayError(book.program, shown + ":" + std::to_string(fault.line) + ": " + fault.reason);
  }
  entries = std::move(rows.entries);
  return rows.faults.empty();
}

// The entries in the opened book, its totals recomputed, the book saved; false, said, when the
// book was left as it was. No entries: nothing to write.
bool AddAndSave(const CommandLineBook& book, OpenedBook& opened,
                std::vector<core::RecordPtr>& entries) {
  core::DataFile& dataFile = opened.dataFile();
  if (static_cast<std::size_t>(dataFile.count()) + entries.size() >
      static_cast<std::size_t>(core::kMaxCollectionSize)) {
    SayError(book.program, "the book cannot hold more than " +
                               std::to_string(core::kMaxCollectionSize) + " entries");
    return false;
  }
  if (entries.empty()) return true;
  for (core::RecordPtr& entry : entries) {
    book.adoptEntry(*entry);
    (void)dataFile.addRecord(std::move(entry));  // every entry has its date, and there is room
  }
  book.recomputeTotals(dataFile.records());
  if (!opened.save()) return false;
  book.saveSettings();
  return true;
}

// "1 entry", "2 entries".
std::string Counted(std::size_t count, const char* one, const char* more) {
  return std::to_string(count) + " " + (count == 1 ? one : more);
}

// The fields by which a row is the same as an entry of the book: those the record check needs
// (date, category or name, cost or distance) and the odometer reading.
std::string SameEntryKey(const core::BookRecord& entry, const BookColumns& columns) {
  std::string key;
  for (const BookColumn& column : columns) {
    if (!column.required && column.kind != ColumnKind::Amount) continue;
    key += entry.field(column.field);
    key += '\0';
  }
  return key;
}

// Leaves out of `entries` each one that is the same as an entry of the book; how many.
std::size_t LeaveOutDuplicates(std::vector<core::RecordPtr>& entries,
                               const core::RecordCollection& inBook, const BookColumns& columns) {
  std::set<std::string> known;
  for (int i = 0; i < inBook.count(); ++i) known.insert(SameEntryKey(inBook.record(i), columns));
  const std::size_t before = entries.size();
  std::erase_if(entries, [&](const core::RecordPtr& entry) {
    return known.count(SameEntryKey(*entry, columns)) > 0;
  });
  return before - entries.size();
}

// A line for each entry a dry run would add: the fields the record check needs.
std::string WouldAdd(const std::vector<core::RecordPtr>& entries, const BookColumns& columns) {
  std::string text;
  for (const core::RecordPtr& entry : entries) {
    text += "would add:";
    for (const BookColumn& column : columns) {
      if (column.required) text += " " + ExportText(column, entry->field(column.field));
    }
    text += "\n";
  }
  return text;
}

// The form --locale writes in: that of the user's locale for numbers, or with a decimal point,
// said, when the locale is not installed.
ExportForm UserLocaleForm(const CommandLineBook& book) {
  const platform::NumberLocale user = platform::UserNumberLocale();
  if (user.decimalMark.empty()) {
    SayError(book.program, "the locale " + user.name +
                               " is not installed; the amounts are written with a decimal point");
  }
  return SpreadsheetExportForm(user.decimalMark);
}

}  // namespace

int ExportBook(const CommandLineBook& book, const Command& command) {
  OpenedBook opened(book, command.book);
  if (!opened.load(false, true)) return kExitBadData;
  const ExportForm form = command.locale ? UserLocaleForm(book) : ExportForm{};
  const std::string csv = ExportCsv(opened.dataFile().records(), book.columns, form);
  if (command.output.empty()) {
    return WriteStandardOutput(book.program, csv) ? kExitGood : kExitBadData;
  }
  // A mistyped -o must not put the CSV in the book's place.
  if (SameFile(command.output, opened.fileName())) {
    SayError(book.program, command.output + " is the book itself; name another file");
    return kExitBadUsage;
  }
  if (!platform::WriteWholeFile(command.output, csv)) {
    SayError(book.program, command.output + " cannot be written");
    return kExitBadData;
  }
  return kExitGood;
}

int ImportIntoBook(const CommandLineBook& book, const Command& command) {
  std::vector<core::RecordPtr> entries;
  if (!ReadEntries(book, command, entries)) return kExitBadData;
  book.loadSettings();
  OpenedBook opened(book, command.book);
  if (!opened.load(true, false)) return kExitBadData;
  const std::size_t skipped =
      command.keepDuplicates
          ? 0
          : LeaveOutDuplicates(entries, opened.dataFile().records(), book.columns);
  const std::size_t added = entries.size();
  const std::string counts =
      Counted(added, "entry", "entries") + (command.dryRun ? " would be added to " : " added to ") +
      opened.fileName() +
      (skipped > 0 ? ", " + Counted(skipped, "duplicate", "duplicates") + " skipped" : "") + "\n";
  if (command.dryRun)
    return WriteStandardOutput(book.program, WouldAdd(entries, book.columns) + counts)
               ? kExitGood
               : kExitBadData;
  if (!AddAndSave(book, opened, entries)) return kExitBadData;
  return WriteStandardOutput(book.program, counts) ? kExitGood : kExitBadData;
}

int ReportBook(const CommandLineBook& book, const Command& command) {
  // The report measures its text with the printer's fonts; no display is opened for that.
  platform::Application app(book.program, platform::Application::Display::None);
  book.loadSettings();
  OpenedBook opened(book, command.book);
  if (!opened.load(false, true)) return kExitBadData;
  reports::StartReports(book.reportLayout);
  reports::ReportPrinter printer;
  reports::ResetReportFont(printer);
  StandardOutput out;
  const bool written =
      reports::WriteBookReport({opened.dataFile().records(), book.dateFormat(), {}}, printer, out);
  return EndStandardOutput(book.program, written) ? kExitGood : kExitBadData;
}

int CheckBook(const CommandLineBook& book, const Command& command) {
  OpenedBook opened(book, command.book);
  if (!opened.load(false, true)) return kExitBadData;
  const std::vector<std::string> findings =
      CheckEntries(opened.dataFile().records(), book.columns, core::TodayText());
  std::string text;
  for (const std::string& finding : findings) text += opened.fileName() + ": " + finding + "\n";
  if (!WriteStandardOutput(book.program, text)) return kExitBadData;
  return findings.empty() ? kExitGood : kExitBadData;
}

int StatsOfBook(const CommandLineBook& book, const Command& command) {
  OpenedBook opened(book, command.book);
  if (!opened.load(false, true)) return kExitBadData;
  const core::RecordCollection& entries = opened.dataFile().records();
  const std::string text = command.json
                               ? StatsJson(entries, book.columns, book.program, opened.fileName())
                               : StatsText(entries, book.columns);
  return WriteStandardOutput(book.program, text) ? kExitGood : kExitBadData;
}

}  // namespace books_cli
