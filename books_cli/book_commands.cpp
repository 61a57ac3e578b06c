#include "books_cli/book_commands.h"

#include "books_cli/command_messages.h"
#include "books_cli/csv_export.h"
#include "books_cli/csv_import.h"
#include "books_cli/csv_input.h"
#include "books_cli/opened_book.h"
#include "core/collection.h"
#include "platform/application.h"
#include "platform/file.h"
#include "reports/book_report.h"
#include "reports/report_settings.h"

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

// The rows of the CSV input as entries; none, with every fault said, unless all are good.
bool ReadEntries(const CommandLineBook& book, const std::string& csvFile,
                 std::vector<core::RecordPtr>& entries) {
  const std::string shown = CsvInputShownName(csvFile);
  std::string text;
  if (!ReadCsvInput(csvFile, text)) {
    SayError(book.program, shown + " cannot be read");
    return false;
  }
  ImportedRows rows = ImportRows(ReadCsv(text), book.columns, book.acceptable);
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

}  // namespace

int ExportBook(const CommandLineBook& book, const Command& command) {
  OpenedBook opened(book, command.book);
  if (!opened.load(false, true)) return kExitBadData;
  const std::string csv = ExportCsv(opened.dataFile().records(), book.columns);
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
  if (!ReadEntries(book, command.csvFile, entries)) return kExitBadData;
  book.loadSettings();
  OpenedBook opened(book, command.book);
  if (!opened.load(true, false)) return kExitBadData;
  const std::size_t added = entries.size();
  if (!AddAndSave(book, opened, entries)) return kExitBadData;
  return WriteStandardOutput(
             book.program, std::to_string(added) + " entries added to " + opened.fileName() + "\n")
             ? kExitGood
             : kExitBadData;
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

}  // namespace books_cli
