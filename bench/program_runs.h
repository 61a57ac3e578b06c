#pragma once
// Whole programs run by the benchmarks, each run a fresh process: the programs built beside the
// benchmark (or those in the folder that CARBOOKS_BENCH_PROGRAMS names, to compare two builds in
// one sitting), books for them in folders of their own, and the pairs of a program's runs and its
// baseline's with their ratios.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/saved_book.h"

namespace bench {

struct Run {
  double seconds = -1;  // below zero when the process failed
  double cpuSeconds = 0;
  double peakBytes = 0;
};

// Runs `argv` in `folder` with its standard output into `output`, and waits for its end.
Run Start(const std::vector<std::string>& argv, const std::filesystem::path& folder,
          const std::filesystem::path& output);
// The processor time of a process that ended, from what wait4 reports of it.
double CpuSeconds(const rusage& usage);
// The machine's load average over the last minute.
double LoadAverage();

struct Program {
  const char* name;
  const char* bookKind;
  MakeRecord make;
  ComputeTotals totals;
};

std::filesystem::path Executable(const Program& program);
// A folder of its own, named after `prefix`, the program and `entries`, holding the book of
// `entries` entries as DATA.dat, written by a child so that this process stays small.
std::filesystem::path BookFolder(const std::string& prefix, const Program& program, int entries);

// The pairs of one benchmark: the program's runs and the baseline's, side by side. The counters
// are the median ratio of the pairs with the lowest and highest, the processor time's ratio
// (steadier on a busy machine), the mean times, the program's peak memory and the machine's load
// while they ran.
class Pairs {
 public:
  void add(const Run& program, const Run& baseline);
  void report(benchmark::State& state);
  double peak() const { return peak_; }

 private:
  std::vector<double> ratios_;
  double programCpu_ = 0, baselineCpu_ = 0, programSeconds_ = 0, baselineSeconds_ = 0;
  double peak_ = 0, load_ = 0;
};

// A runtime folder of the benchmark's own while it lives, for the programs it starts: no other copy
// of a program on the machine makes them report that one is already running. Like a desktop
// session's runtime folder it lives in memory, so that a program's instance lock costs what it
// costs a user.
class PrivateRuntimeFolder {
 public:
  explicit PrivateRuntimeFolder(const std::string& prefix);
  PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
  PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;
  ~PrivateRuntimeFolder();
  bool made() const { return !path_.empty(); }

 private:
  std::string path_;
};

// True (the benchmark stopped with its reason) when either run failed.
bool Failed(benchmark::State& state, const Run& program, const Run& baseline);

// A command of a pair: its arguments, and the file its standard output goes to.
struct Command {
  std::vector<std::string> argv;
  std::filesystem::path output;
};

// Times `program` beside `baseline` in `folder`, one pair an iteration after `before`, the
// iteration's time the program's, and reports the pairs' counters. False when a run failed.
bool TimePairs(
    benchmark::State& state, const std::filesystem::path& folder, const Command& program,
    const Command& baseline, Pairs& pairs, const std::function<void()>& before = [] {});

}  // namespace bench
