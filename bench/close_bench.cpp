// The close with save as the user waits for it, measured on whole programs: from the close
// command to the end of the process, for the expense book and the trip book on books of 0, 1024,
// 4096 and 16380 entries, beside cp and sync making a durable copy of the same book file. Each
// iteration starts the program (not measured), waits until it is idle with the whole book in, and
// asks it to close as the system's end does: the frame closes as after Exit, every settings file
// and the book are written as then, asking nothing. The book is saved at every close. Then cp
// copies the book's file to a new file and sync flushes that copy. The counters are the median
// ratio of those pairs with the lowest and highest, the processor time's ratio, the mean times,
// the program's peak memory and the machine's load while they ran.
//
// The programs are those built beside this benchmark, or those in the folder that
// CARBOOKS_BENCH_PROGRAMS names (to compare two builds in one sitting).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "bench/book_folder.h"
#include "bench/program_runs.h"
#include "bench/trip_book.h"
#include "core/expense_record.h"
#include "core/running_total.h"
#include "fendal/fendal_app.h"
#include "fendal/fendal_book_window.h"
#include "pathwik/pathwik_book_window.h"
#include "pathwik/trip_record_page.h"

namespace {

namespace fs = std::filesystem;
using bench::Pairs;
using bench::Program;
using bench::Run;

constexpr int kFullBook = 16380;
constexpr int kPairs = 15;
constexpr const char* kCp = "/bin/cp";
constexpr const char* kSync = "/bin/sync";

// A program is idle once its threads together have used less than this much processor time in
// each of several polls in a row.
constexpr auto kPoll = std::chrono::milliseconds(10);
constexpr std::int64_t kIdleNanoseconds = 200'000;
constexpr int kIdlePolls = 5;
constexpr auto kWaitForIdle = std::chrono::seconds(30);

void ExpenseTotals(core::RecordCollection& book) {
  core::ComputeRunningTotals(book, core::kExpenseCost, core::kExpenseTotal);
}

const Program kExpenses{"fendal", fendal::kBookKind, bench::RandomExpense, ExpenseTotals};
const Program kTrips{"pathwik", pathwik::kBookKind, bench::RandomTrip,
                     pathwik::RecomputeTripTotals};

std::string ProcFile(pid_t pid, const std::string& name) {
  return "/proc/" + std::to_string(pid) + "/" + name;
}

bool CatchesSigterm(pid_t pid) {
  std::ifstream status(ProcFile(pid, "status"));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("SigCgt:"))
      return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
  }
  return false;
}

// The processor time that the threads of `pid` have used so far.
std::int64_t ProcessorNanoseconds(pid_t pid) {
  std::int64_t total = 0;
  std::error_code error;
  for (const auto& task : fs::directory_iterator(ProcFile(pid, "task"), error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    std::int64_t onCpu = 0;
    if (schedstat >> onCpu) total += onCpu;
  }
  return total;
}

// Waits until the program catches SIGTERM and then does nothing: its start, with the rest of a
// large book read after the first picture, is over.
bool WaitUntilIdle(pid_t pid) {
  const auto until = std::chrono::steady_clock::now() + kWaitForIdle;
  std::int64_t last = -1;
  int idle = 0;
  while (idle < kIdlePolls) {
    if (std::chrono::steady_clock::now() > until || waitpid(pid, nullptr, WNOHANG) != 0)
      return false;
    std::this_thread::sleep_for(kPoll);
    if (!CatchesSigterm(pid)) continue;
    const std::int64_t now = ProcessorNanoseconds(pid);
    idle = last >= 0 && now - last < kIdleNanoseconds ? idle + 1 : 0;
    last = now;
  }
  return true;
}

pid_t Launch(const fs::path& program, const fs::path& folder) {
  const pid_t child = fork();
  if (child == 0) {
    const int quiet = open("/dev/null", O_RDWR);
    if (quiet < 0 || chdir(folder.c_str()) != 0) std::_Exit(126);
    dup2(quiet, STDIN_FILENO);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execl(program.c_str(), program.c_str(), nullptr);
    std::_Exit(127);
  }
  return child;
}

// Starts the program on the book in `folder`, waits until it is idle and closes it: the time
// and processor time from the request to the end of the process.
Run Close(const fs::path& program, const fs::path& folder) {
  Run run;
  const pid_t child = Launch(program, folder);
  const bool ready = WaitUntilIdle(child);
  const std::int64_t before = ProcessorNanoseconds(child);
  const auto begin = std::chrono::steady_clock::now();
  kill(child, ready ? SIGTERM : SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  // The book's lock file goes with the program that held it.
  if (ready && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
      !fs::exists(folder / "DATA.dat.~lock")) {
    run.seconds = std::chrono::duration<double>(end - begin).count();
  }
  run.cpuSeconds = bench::CpuSeconds(usage) - static_cast<double>(before) / 1e9;
  run.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024;
  return run;
}

// cp makes a new copy of the book's file, and sync flushes it to the disk.
Run DurableCopy(const fs::path& folder) {
  fs::remove(folder / "copy.dat");
  const Run copy = bench::Start({kCp, "DATA.dat", "copy.dat"}, folder, "/dev/null");
  const Run sync = bench::Start({kSync, "copy.dat"}, folder, "/dev/null");
  Run run;
  if (copy.seconds >= 0 && sync.seconds >= 0) run.seconds = copy.seconds + sync.seconds;
  run.cpuSeconds = copy.cpuSeconds + sync.cpuSeconds;
  return run;
}

void MeasureClose(benchmark::State& state, const Program& program) {
  const int entries = static_cast<int>(state.range(0));
  const fs::path folder = bench::BookFolder("close_bench", program, entries);
  const fs::path executable = bench::Executable(program);
  // The first close writes the settings files that the folder lacks; the user's later closes
  // find them.
  if (Close(executable, folder).seconds < 0) {
    state.SkipWithError("the program did not close");
    return;
  }
  Pairs pairs;
  for (auto _ : state) {
    const Run close = Close(executable, folder);
    const Run copy = DurableCopy(folder);
    if (bench::Failed(state, close, copy)) return;
    state.SetIterationTime(close.seconds);
    pairs.add(close, copy);
  }
  pairs.report(state);
  state.counters["book_MiB"] = static_cast<double>(fs::file_size(folder / "DATA.dat")) / (1 << 20);
  fs::remove_all(folder);
}

void BM_CloseWithSave(benchmark::State& state) {
  MeasureClose(state, kExpenses);
}

void BM_TripBookCloseWithSave(benchmark::State& state) {
  MeasureClose(state, kTrips);
}

void OnBooksOfGrowingSize(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(0)->Arg(1024)->Arg(4096)->Arg(kFullBook)->Iterations(kPairs)->UseManualTime();
  benchmark->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_CloseWithSave)->Apply(OnBooksOfGrowingSize);
BENCHMARK(BM_TripBookCloseWithSave)->Apply(OnBooksOfGrowingSize);

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const bench::PrivateRuntimeFolder runtime("close_bench");
  if (!runtime.made()) return 1;
  fendal::RegisterFendalTypes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
