// The command line as the user waits for it, each run a fresh process: the CSV export and import
// of both books beside sqlite3 exporting and importing the same rows, and the book report to a
// file beside cat writing the same bytes to a new file, on books of 0, 1024, 4096 and 16380
// entries. Each iteration runs the program and its baseline one after the other; the counters
// are the median ratio of those pairs with the lowest and highest, the processor time's ratio
// (steadier on a busy machine), the report's peak memory above the empty book's against the
// book's size, and the machine's load while they ran.
//
// The programs are those built beside this benchmark, or those in the folder that
// CARBOOKS_BENCH_PROGRAMS names (to compare two builds in one sitting).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/book_folder.h"
#include "bench/program_runs.h"
#include "bench/saved_book.h"
#include "bench/trip_book.h"
#include "core/expense_record.h"
#include "core/running_total.h"
#include "core/trip_record.h"
#include "fendal/fendal_app.h"
#include "fendal/fendal_book_window.h"
#include "pathwik/pathwik_book_window.h"
#include "pathwik/trip_record_page.h"

namespace {

namespace fs = std::filesystem;
using bench::BookFolder;
using bench::Executable;
using bench::Pairs;
using bench::Program;
using bench::Run;
using bench::Start;
using bench::TimePairs;

constexpr int kFullBook = 16380;
constexpr int kPairs = 15;
constexpr const char* kSqlite = "/usr/bin/sqlite3";
constexpr const char* kCat = "/bin/cat";

// Some entries hold what the conversions and the quoting must carry: characters outside ASCII,
// quotes, separators, line breaks and a text that starts like a formula.
constexpr const char* kMarkedText = "=Caf\xE9 \x80 12, \"the\" r\xE9pair\r\nsecond line \x93ok\x94";
constexpr int kMarkedEvery = 4;

core::RecordPtr Marked(core::RecordPtr entry, int field, std::mt19937& random) {
  if (random() % kMarkedEvery == 0) entry->replaceField(field, kMarkedText);
  return entry;
}

// A book keeps a short list of categories, not one for every entry.
constexpr const char* kCategories[] = {"Fuel",  "Oil",    "Tyres", "Brakes", "Service",  "Parking",
                                       "Tolls", "Repair", "Wash",  "Tax",    "Insurance"};

core::RecordPtr MarkedExpense(std::mt19937& random) {
  core::RecordPtr entry = Marked(bench::RandomExpense(random), core::kExpenseDescription, random);
  entry->replaceField(core::kExpenseCategory, kCategories[random() % std::size(kCategories)]);
  return entry;
}

void ExpenseTotals(core::RecordCollection& book) {
  core::ComputeRunningTotals(book, core::kExpenseCost, core::kExpenseTotal);
}

const Program kExpenses{"fendal", fendal::kBookKind, MarkedExpense, ExpenseTotals};

const Program kTrips{"pathwik", pathwik::kBookKind,
                     [](std::mt19937& random) {
                       return Marked(bench::RandomTrip(random), core::kTripNotes, random);
                     },
                     pathwik::RecomputeTripTotals};

// The program's export to standard output beside sqlite3 selecting the same rows as CSV.
void MeasureExport(benchmark::State& state, const Program& program) {
  const fs::path folder =
      BookFolder("command_line_bench", program, static_cast<int>(state.range(0)));
  const std::string executable = Executable(program);
  const std::vector<std::string> exportBook{executable, "--export-csv", "DATA.dat"};
  if (Start(exportBook, folder, folder / "book.csv").seconds < 0 ||
      Start({kSqlite, "book.db", ".import --csv book.csv entries"}, folder, "/dev/null").seconds <
          0) {
    state.SkipWithError("the rows could not be made");
    return;
  }
  const std::vector<std::string> select{kSqlite, "-csv", "-header", "book.db",
                                        "select * from entries"};
  Pairs pairs;
  TimePairs(state, folder, {exportBook, folder / "out.csv"}, {select, folder / "sqlite.csv"},
            pairs);
}

// The program's import of its own export into a new book beside sqlite3 importing the same file
// into a new database.
void MeasureImport(benchmark::State& state, const Program& program) {
  const fs::path folder =
      BookFolder("command_line_bench", program, static_cast<int>(state.range(0)));
  const std::string executable = Executable(program);
  if (Start({executable, "--export-csv", "DATA.dat"}, folder, folder / "book.csv").seconds < 0) {
    state.SkipWithError("the rows could not be made");
    return;
  }
  const std::vector<std::string> import{executable, "--import-csv", "book.csv", "NEW.dat"};
  const std::vector<std::string> sqlite{kSqlite, "new.db", ".import --csv book.csv entries"};
  Pairs pairs;
  TimePairs(state, folder, {import, "/dev/null"}, {sqlite, "/dev/null"}, pairs, [&] {
    fs::remove(folder / "NEW.dat");
    fs::remove(folder / "NEW.$$$");
    fs::remove(folder / "new.db");
  });
}

// The report to a new file beside cat of the same bytes into a new file; the peak memory above
// the report of an empty book against the book's size.
void MeasureReport(benchmark::State& state, const Program& program) {
  const int entries = static_cast<int>(state.range(0));
  const fs::path folder = BookFolder("command_line_bench", program, entries);
  const fs::path empty = BookFolder("command_line_bench", program, 0);
  const std::string executable = Executable(program);
  const std::vector<std::string> report{executable, "--report", "DATA.dat"};
  const Run bare = Start(report, empty, empty / "report.txt");
  if (bare.seconds < 0 || Start(report, folder, folder / "copy.txt").seconds < 0) {
    state.SkipWithError("the report could not be made");
    return;
  }
  const std::vector<std::string> cat{kCat, "copy.txt"};
  Pairs pairs;
  if (!TimePairs(state, folder, {report, folder / "report.txt"}, {cat, folder / "cat.txt"},
                 pairs)) {
    return;
  }
  const double bookBytes = static_cast<double>(fs::file_size(folder / "DATA.dat"));
  state.counters["peak_above_empty_vs_book"] =
      entries ? (pairs.peak() - bare.peakBytes) / bookBytes : 0;
}

void BM_ExportCsv(benchmark::State& state) {
  MeasureExport(state, kExpenses);
}
void BM_TripExportCsv(benchmark::State& state) {
  MeasureExport(state, kTrips);
}
void BM_ImportCsv(benchmark::State& state) {
  MeasureImport(state, kExpenses);
}
void BM_TripImportCsv(benchmark::State& state) {
  MeasureImport(state, kTrips);
}
void BM_Report(benchmark::State& state) {
  MeasureReport(state, kExpenses);
}
void BM_TripReport(benchmark::State& state) {
  MeasureReport(state, kTrips);
}

void OnBooksOfGrowingSize(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(0)->Arg(1024)->Arg(4096)->Arg(kFullBook)->Iterations(kPairs)->UseManualTime();
  benchmark->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_ExportCsv)->Apply(OnBooksOfGrowingSize);
BENCHMARK(BM_TripExportCsv)->Apply(OnBooksOfGrowingSize);
BENCHMARK(BM_ImportCsv)->Apply(OnBooksOfGrowingSize);
BENCHMARK(BM_TripImportCsv)->Apply(OnBooksOfGrowingSize);
BENCHMARK(BM_Report)->Apply(OnBooksOfGrowingSize);
BENCHMARK(BM_TripReport)->Apply(OnBooksOfGrowingSize);

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  fendal::RegisterFendalTypes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
