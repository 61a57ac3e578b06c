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

constexpr int kFullBook = 16380;
constexpr int kPairs = 15;
constexpr const char* kSqlite = "/usr/bin/sqlite3";
constexpr const char* kCat = "/bin/cat";

struct Run {
  double seconds = -1;  // below zero when the process failed
  double cpuSeconds = 0;
  double peakBytes = 0;
};

// Runs `argv` in `folder` with its standard output into `output`, and waits for its end.
Run Start(const std::vector<std::string>& argv, const fs::path& folder, const fs::path& output) {
  const auto begin = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int in = open("/dev/null", O_RDONLY);
    if (out < 0 || in < 0 || chdir(folder.c_str()) != 0) std::_Exit(126);
    dup2(out, STDOUT_FILENO);
    dup2(in, STDIN_FILENO);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    std::_Exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  Run run;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  run.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024;
  run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  return run;
}

double LoadAverage() {
  std::ifstream file("/proc/loadavg");
  double load = 0;
  file >> load;
  return load;
}

struct Program {
  const char* name;
  const char* bookKind;
  bench::MakeRecord make;
  bench::ComputeTotals totals;
};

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

fs::path Executable(const Program& program) {
  if (const char* folder = std::getenv("CARBOOKS_BENCH_PROGRAMS")) {
    return fs::path(folder) / program.name;
  }
  const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  return build / program.name / program.name;
}

// A folder of its own holding the book of `entries` entries as DATA.dat, written by a child so
// that this process stays small.
fs::path BookFolder(const Program& program, int entries) {
  const fs::path folder =
      fs::temp_directory_path() /
      ("command_line_bench_" + std::string(program.name) + "_" + std::to_string(entries));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const pid_t writer = fork();
  if (writer == 0) {
    bench::SavedBook saved(program.bookKind, program.make, entries, program.totals);
    fs::copy_file(fs::path(saved.folder) / "DATA.dat", folder / "DATA.dat");
    fs::current_path(folder);
    fs::remove_all(saved.folder);
    std::_Exit(0);
  }
  waitpid(writer, nullptr, 0);
  return folder;
}

// The pairs of one benchmark: the program's runs and the baseline's, side by side.
class Pairs {
 public:
  void add(const Run& program, const Run& baseline) {
    ratios_.push_back(program.seconds / baseline.seconds);
    programCpu_ += program.cpuSeconds;
    baselineCpu_ += baseline.cpuSeconds;
    programSeconds_ += program.seconds;
    baselineSeconds_ += baseline.seconds;
    peak_ = std::max(peak_, program.peakBytes);
    load_ += LoadAverage();
  }

  void report(benchmark::State& state) {
    std::sort(ratios_.begin(), ratios_.end());
    const double n = static_cast<double>(ratios_.size());
    state.counters["ratio"] = ratios_[ratios_.size() / 2];
    state.counters["ratio_low"] = ratios_.front();
    state.counters["ratio_high"] = ratios_.back();
    state.counters["cpu_ratio"] = programCpu_ / baselineCpu_;
    state.counters["program_ms"] = 1000 * programSeconds_ / n;
    state.counters["baseline_ms"] = 1000 * baselineSeconds_ / n;
    state.counters["peak_MiB"] = peak_ / (1 << 20);
    state.counters["load"] = load_ / n;
  }

  double peak() const { return peak_; }

 private:
  std::vector<double> ratios_;
  double programCpu_ = 0, baselineCpu_ = 0, programSeconds_ = 0, baselineSeconds_ = 0;
  double peak_ = 0, load_ = 0;
};

bool Failed(benchmark::State& state, const Run& program, const Run& baseline) {
  if (program.seconds >= 0 && baseline.seconds >= 0) return false;
  state.SkipWithError(program.seconds < 0 ? "the program failed" : "the baseline failed");
  return true;
}

// The program's export to standard output beside sqlite3 selecting the same rows as CSV.
void MeasureExport(benchmark::State& state, const Program& program) {
  const fs::path folder = BookFolder(program, static_cast<int>(state.range(0)));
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
  for (auto _ : state) {
    const Run book = Start(exportBook, folder, folder / "out.csv");
    const Run sqlite = Start(select, folder, folder / "sqlite.csv");
    if (Failed(state, book, sqlite)) return;
    state.SetIterationTime(book.seconds);
    pairs.add(book, sqlite);
  }
  pairs.report(state);
}

// The program's import of its own export into a new book beside sqlite3 importing the same file
// into a new database.
void MeasureImport(benchmark::State& state, const Program& program) {
  const fs::path folder = BookFolder(program, static_cast<int>(state.range(0)));
  const std::string executable = Executable(program);
  if (Start({executable, "--export-csv", "DATA.dat"}, folder, folder / "book.csv").seconds < 0) {
    state.SkipWithError("the rows could not be made");
    return;
  }
  const std::vector<std::string> import{executable, "--import-csv", "book.csv", "NEW.dat"};
  const std::vector<std::string> sqlite{kSqlite, "new.db", ".import --csv book.csv entries"};
  Pairs pairs;
  for (auto _ : state) {
    fs::remove(folder / "NEW.dat");
    fs::remove(folder / "NEW.$$$");
    fs::remove(folder / "new.db");
    const Run book = Start(import, folder, "/dev/null");
    const Run base = Start(sqlite, folder, "/dev/null");
    if (Failed(state, book, base)) return;
    state.SetIterationTime(book.seconds);
    pairs.add(book, base);
  }
  pairs.report(state);
}

// The report to a new file beside cat of the same bytes into a new file; the peak memory above
// the report of an empty book against the book's size.
void MeasureReport(benchmark::State& state, const Program& program) {
  const int entries = static_cast<int>(state.range(0));
  const fs::path folder = BookFolder(program, entries);
  const fs::path empty = BookFolder(program, 0);
  const std::string executable = Executable(program);
  const std::vector<std::string> report{executable, "--report", "DATA.dat"};
  const Run bare = Start(report, empty, empty / "report.txt");
  if (bare.seconds < 0 || Start(report, folder, folder / "copy.txt").seconds < 0) {
    state.SkipWithError("the report could not be made");
    return;
  }
  const std::vector<std::string> cat{kCat, "copy.txt"};
  Pairs pairs;
  for (auto _ : state) {
    const Run book = Start(report, folder, folder / "report.txt");
    const Run base = Start(cat, folder, folder / "cat.txt");
    if (Failed(state, book, base)) return;
    state.SetIterationTime(book.seconds);
    pairs.add(book, base);
  }
  pairs.report(state);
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
