#include "fuzz/loaders.h"

#include "aids/category_list.h"
#include "aids/color_scheme.h"
#include "aids/color_template_list.h"
#include "aids/display_filter.h"
#include "books_cli/csv_export.h"
#include "books_cli/csv_import.h"
#include "books_cli/csv_reader.h"
#include "core/data_file.h"
#include "core/expense_record.h"
#include "core/program_state.h"
#include "core/record_collection.h"
#include "core/running_total.h"
#include "core/sorted_text_collection.h"
#include "core/toc_button.h"
#include "core/trip_record.h"
#include "fendal/expense_options.h"
#include "fuzz/scratch_folder.h"
#include "install/file_list.h"
#include "pathwik/distance_calc_state.h"
#include "pathwik/pathwik_app.h"
#include "pathwik/pathwik_book_window.h"
#include "pathwik/regular_entry.h"
#include "pathwik/trip_book_options.h"
#include "pathwik/trip_record_page.h"
#include "pathwik/trip_report_layout.h"
#include "pathwik/trip_summary.h"
#include "platform/os/file.h"
#include "platform/os/lz_expand.h"
#include "reports/engine/report_settings.h"
#include "reports/print_options/report_template.h"
#include "reports/summary/summary_kind.h"

namespace fuzz {
namespace {

// Every load starts as a program that has just started, so that an input does the same whatever
// came before it.
void FreshStart() {
  core::TheProgramState().reset();
}

// A data file of the expense book's kind, opened as the Load command opens one.
void LoadDataFile(const std::string& bytes) {
  FreshStart();
  const std::string name = Scratch().put("DATA.dat", bytes);
  // A book that does not open sends the data file back to DATA.dat of the current folder.
  const InsideScratch inside;
  core::DataFile book("Fendal Registry", core::kFieldsPerButton);
  (void)book.open(name);
  for (int i = 0; i < book.count(); ++i) (void)book.recordAt(i).field(0);
}

// The bytes as a stored record collection and as a stored text collection.
void LoadCollection(const std::string& bytes) {
  FreshStart();
  core::ObjectStream stream;
  stream.openBytes(bytes);
  core::RecordCollection records;
  records.load(stream);
  stream.reset();
  stream.seek(0);
  core::SortedTextCollection texts(1, 1);
  texts.load(stream);
}

// The trip book's DATA.dat, loaded as the trip book loads it at its start; then its running
// totals, its summary by month and its CSV export.
void LoadTripBook(const std::string& bytes) {
  FreshStart();
  core::DataFile book(pathwik::kBookKind, core::kFieldsPerButton);
  book.setFileName(Scratch().put("DATA.dat", bytes));
  book.attachHiddenList(aids::ProgramHiddenList());
  core::BookSortKey() = {0, 0};
  (void)book.load();
  pathwik::RecomputeTripTotals(book.records());
  (void)reports::Summarize(book.records(), pathwik::TripSummary());
  (void)books_cli::ExportCsv(book.records(), books_cli::TripColumns());
}

// The entries that a CSV text holds for a book, added to a book of their own with its running
// totals, and exported again, also for a spreadsheet with a decimal comma.
void ImportInto(const books_cli::CsvTable& table, const books_cli::BookColumns& columns,
                const books_cli::RecordCheck& acceptable, int amountField, int totalField) {
  books_cli::ImportedRows rows = books_cli::ImportRows(table, columns, acceptable);
  core::RecordCollection book;
  for (core::RecordPtr& entry : rows.entries)
    (void)book.addRecord(std::move(entry), static_cast<int>(columns.size()));
  core::ComputeRunningTotals(book, amountField, totalField);
  (void)books_cli::ExportCsv(book, columns);
  (void)books_cli::ExportCsv(book, columns, books_cli::SpreadsheetExportForm(","));
}

// A CSV file given to either book's import.
void LoadCsv(const std::string& bytes) {
  FreshStart();
  const books_cli::CsvTable table = books_cli::ReadCsv(bytes);
  ImportInto(table, books_cli::ExpenseColumns(), core::IsAcceptableExpense, core::kExpenseCost,
             core::kExpenseTotal);
  ImportInto(table, books_cli::TripColumns(), core::IsAcceptableTrip, core::kTripDistance,
             core::kTripTotal);
}

// regtrips.std, and each entry looked up by its header as the list's dialogs do.
void LoadRegularEntries(const std::string& bytes) {
  FreshStart();
  pathwik::RegularEntryList list;
  pathwik::LoadRegularEntries(Scratch().put(pathwik::kRegularEntriesFile, bytes), list);
  for (const pathwik::RegularEntryPtr& entry : list) (void)list.find(entry->header);
}

// data.rpt under the trip book's report layout, and each template looked up by its name.
void LoadReportTemplates(const std::string& bytes) {
  FreshStart();
  reports::StartReports(pathwik::TripReportLayout());
  (void)Scratch().put(reports::kReportTemplateFile, bytes);
  reports::ReportTemplateList list;
  {
    const InsideScratch inside;
    (void)reports::ReadReportTemplates(list);
  }
  for (const auto& item : list) (void)list.find(item->name);
}

// distrip.opt, and the distance and the notes made from it.
void LoadDistanceCalc(const std::string& bytes) {
  FreshStart();
  const pathwik::DistanceCalcState state =
      pathwik::LoadDistanceCalc(Scratch().put(pathwik::kDistanceCalcFile, bytes));
  (void)pathwik::CalculatedDistance(state);
  (void)pathwik::NotesCopy(state);
}

// The bytes as each of the settings files: the options blocks CAR.opt and pathwik.opt, the
// colour scheme color.lst, the colour templates color_t.lst and the categories car.cat.
void LoadSettings(const std::string& bytes) {
  FreshStart();
  fendal::ExpenseBookOptions expenseOptions;
  (void)fendal::LoadExpenseOptions(Scratch().put("CAR.opt", bytes), expenseOptions);
  (void)fendal::ModemPortName(expenseOptions);
  pathwik::TripBookOptions tripOptions;
  pathwik::LoadTripOptions(Scratch().put(pathwik::kOptionsFile, bytes), tripOptions);
  (void)aids::LoadColorScheme(Scratch().put("color.lst", bytes));
  for (int element = 0; element < aids::kColorElementCount; ++element)
    (void)aids::TheColorScheme().color(element);
  aids::ColorTemplateList templates;
  (void)aids::ReadColorTemplateList(Scratch().put("color_t.lst", bytes), templates);
  for (const auto& item : templates) (void)templates.find(item->name);
  (void)Scratch().put(aids::kCategoryFile, bytes);
  const InsideScratch inside;
  aids::LoadCategories();
}

// The installer's FILES.DAT.
void LoadFileList(const std::string& bytes) {
  (void)Scratch().put("FILES.DAT", bytes);
  install::FileList list;
  (void)install::ReadFileList(Scratch().path() + "/", list);
}

// A file of the distribution disk, as the installer looks at it and copies it.
void LoadSzdd(const std::string& bytes) {
  const std::string source = Scratch().put("SETUP.EX_", bytes);
  (void)platform::IsCompressed(source);
  (void)platform::ExpandedName(source);
  (void)platform::ExpandedSize(source);
  std::string temporary;
  if (platform::ExpandBeside(source, Scratch().path() + "/SETUP.EXE", temporary) ==
      platform::Expansion::Done)
    (void)platform::DeleteFile(temporary);
}

}  // namespace

const std::vector<NamedLoader>& Loaders() {
  static const std::vector<NamedLoader> loaders = {
      {"data_file", LoadDataFile},
      {"collection", LoadCollection},
      {"trip_book", LoadTripBook},
      {"csv", LoadCsv},
      {"regular_entries", LoadRegularEntries},
      {"report_templates", LoadReportTemplates},
      {"distance_calc", LoadDistanceCalc},
      {"settings", LoadSettings},
      {"file_list", LoadFileList},
      {"szdd", LoadSzdd},
  };
  return loaders;
}

Loader LoaderNamed(std::string_view name) {
  for (const NamedLoader& loader : Loaders())
    if (name == loader.name) return loader.load;
  return nullptr;
}

void RegisterTypes() {
  // The trip book's types are the book's own and those of all its lists.
  pathwik::RegisterPathwikTypes();
}

}  // namespace fuzz
