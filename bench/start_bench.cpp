// Start to the first painted window, measured on whole programs, each run a fresh process started
// from its executable: the expense book and the trip book on books of growing size beside a
// minimal toolkit program that paints a dialog of the same size with one line of text, and beside
// the same dialog empty. All are built with the same flags and run offscreen. The figures of
// interest are the counters of one run: the ratios of the starts, and what the book adds to the
// program's peak memory against the size of its file.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/book_folder.h"
#include "bench/saved_book.h"
#include "bench/trip_book.h"
#include "fendal/fendal_app.h"
#include "pathwik/pathwik_book_window.h"
#include "pathwik/trip_record_page.h"

namespace {

constexpr int kFullBook = 16380;

struct Run {
  double seconds = 0;
  double cpuSeconds = 0;  // user and system time
  double peakBytes = 0;   // the process's largest resident size
  std::string output;     // what it wrote to its standard output
};

std::filesystem::path Sibling(const char* name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// Starts `program` with `args` in `folder` and waits for its end.
Run Start(const std::filesystem::path& program, const std::vector<std::string>& args,
          const std::string& folder) {
  int out[2];
  if (pipe(out) != 0) std::abort();
  const auto begin = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    if (chdir(folder.c_str()) != 0) std::_Exit(126);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    std::_Exit(127);
  }
  close(out[1]);
  Run run;
  char chunk[256];
  for (ssize_t got; (got = read(out[0], chunk, sizeof chunk)) > 0;) run.output.append(chunk, got);
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  run.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024;
  run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || run.output.rfind("painted ", 0) != 0)
    run.seconds = -1;
  return run;
}

// A folder named after `prefix` and `entries` under the temporary folder, holding the DATA.dat
// that `write` makes in the current directory; written by a child of its own, so that this
// process stays small.
std::string BookFolder(const std::string& prefix, int entries, void (*write)(int entries)) {
  const auto folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(entries));
  pid_t writer = fork();
  if (writer == 0) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    write(entries);  // in a folder it makes its current directory
    const auto made = std::filesystem::current_path();
    std::filesystem::copy_file(made / "DATA.dat", folder / "DATA.dat");
    std::filesystem::current_path(folder);
    std::filesystem::remove_all(made);
    std::_Exit(0);
  }
  waitpid(writer, nullptr, 0);
  return folder.string();
}

std::string ExpenseFolder(int entries) {
  return BookFolder("start_bench_", entries,
                    [](int n) { bench::MakeBookFolder("start_bench_expenses_", n); });
}

std::string TripFolder(int entries) {
  return BookFolder("start_bench_trips_", entries, [](int n) {
    bench::SavedBook saved(pathwik::kBookKind, bench::RandomTrip, n, pathwik::RecomputeTripTotals);
  });
}

struct Program {
  const char* executable;  // beside this benchmark
  std::string (*folder)(int entries);
};

// The dialog's arguments: the size of the window that the program painted first.
std::vector<std::string> SameSize(const Run& program) {
  int width = 0, height = 0;
  std::sscanf(program.output.c_str(), "painted %d %d", &width, &height);
  return {std::to_string(width), std::to_string(height)};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// One iteration starts the dialog with its line, the empty dialog, the program on an empty book
// and the program on the book of state.range(0) entries, to its first picture, until the whole
// book is in and through a page turn; the time reported is the first picture's. The peaks are
// those of the page turns.
void MeasureStart(benchmark::State& state, const Program& program) {
  const int entries = static_cast<int>(state.range(0));
  const std::string empty = program.folder(0), full = program.folder(entries);
  const auto executable = Sibling(program.executable), dialog = Sibling("one_line_dialog");
  const std::vector<std::string> size = SameSize(Start(executable, {}, full));
  std::vector<std::string> emptyDialog = size;
  emptyDialog.push_back("empty");
  double bookSeconds = 0, dialogSeconds = 0, emptySeconds = 0, wholeSeconds = 0;
  double bookCpu = 0, dialogCpu = 0;
  std::vector<double> emptyPeaks, fullPeaks;
  for (auto _ : state) {
    const Run base = Start(dialog, size, empty);
    const Run bare = Start(dialog, emptyDialog, empty);
    const Run none = Start(executable, {"page"}, empty);
    const Run book = Start(executable, {}, full);
    const Run whole = Start(executable, {"whole"}, full);
    const Run paged = Start(executable, {"page"}, full);
    if (base.seconds < 0 || bare.seconds < 0 || none.seconds < 0 || book.seconds < 0 ||
        whole.seconds < 0 || paged.seconds < 0 || SameSize(book) != size) {
      state.SkipWithError("a program did not paint its window");
      break;
    }
    state.SetIterationTime(book.seconds);
    bookSeconds += book.seconds;
    dialogSeconds += base.seconds;
    emptySeconds += bare.seconds;
    wholeSeconds += whole.seconds;
    bookCpu += book.cpuSeconds;
    dialogCpu += base.cpuSeconds;
    emptyPeaks.push_back(none.peakBytes);
    fullPeaks.push_back(paged.peakBytes);
  }
  const double fileBytes = static_cast<double>(std::filesystem::file_size(full + "/DATA.dat"));
  state.counters["vs_dialog"] = bookSeconds / dialogSeconds;
  // Processor time is steadier than the wall clock on a busy machine.
  state.counters["cpu_vs_dialog"] = bookCpu / dialogCpu;
  // The empty dialog shows no text, so it never sets up the toolkit's fonts.
  state.counters["vs_empty_dialog"] = bookSeconds / emptySeconds;
  // A large book's first spread comes before the rest of it: until the whole book is in.
  state.counters["whole_vs_dialog"] = wholeSeconds / dialogSeconds;
  state.counters["dialog_ms"] = 1000 * dialogSeconds / static_cast<double>(state.iterations());
  const double emptyPeak = Median(emptyPeaks), fullPeak = Median(fullPeaks);
  state.counters["peak_MiB"] = fullPeak / (1 << 20);
  state.counters["book_adds_vs_file"] = entries ? (fullPeak - emptyPeak) / fileBytes : 0;
}

void BM_StartToFirstPaint(benchmark::State& state) {
  MeasureStart(state, {"fendal_first_paint", ExpenseFolder});
}

void BM_TripBookStartToFirstPaint(benchmark::State& state) {
  MeasureStart(state, {"pathwik_first_paint", TripFolder});
}

// Books from empty to full, each start in ten fresh processes.
void OnBooksOfGrowingSize(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(0)->Arg(1024)->Arg(4096)->Arg(kFullBook)->Iterations(10)->UseManualTime();
  benchmark->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_StartToFirstPaint)->Apply(OnBooksOfGrowingSize);
BENCHMARK(BM_TripBookStartToFirstPaint)->Apply(OnBooksOfGrowingSize);

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // A runtime folder of the benchmark's own: no other copy of the program on the machine makes
  // the children report that one is already running. Like a desktop session's runtime folder it
  // lives in memory, so that the program's instance lock costs what it costs a user.
  char runtime[] = "/dev/shm/start_bench_runtime_XXXXXX";
  if (!mkdtemp(runtime)) return 1;
  setenv("XDG_RUNTIME_DIR", runtime, 1);
  fendal::RegisterFendalTypes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(runtime);
  return 0;
}
