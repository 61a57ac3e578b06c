/*
 * Runs programs as forked child processes, measures each from just before the fork until wait4
 * returns, and compares a program with its baseline. TimePairs drives a benchmark: in each
 * iteration it calls Start for the program and then for the baseline, stops at the first failure,
 * and otherwise passes both runs to Pairs, which turns them into counters after the loop. A
 * negative time in a Run is how Start tells Failed that a process did not end with status 0.
 */
#include "bench/program_runs.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>

namespace bench {

namespace fs = std::filesystem;

// The child opens `output` before it changes folder, so a relative output path counts from the
// caller's folder, while a relative argv[0] counts from `folder`. execv does not search PATH.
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
    // _Exit keeps the child from running the parent's exit handlers or flushing its copied stdio
    // buffers.
    std::_Exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  Run run;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  // Linux gives ru_maxrss in kilobytes, hence the factor 1024.
  run.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024;
  run.cpuSeconds = CpuSeconds(usage);
  return run;
}

double CpuSeconds(const rusage& usage) {
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double LoadAverage() {
  std::ifstream file("/proc/loadavg");
  double load = 0;
  file >> load;
  return load;
}

fs::path Executable(const Program& program) {
  if (const char* folder = std::getenv("CARBOOKS_BENCH_PROGRAMS")) {
    return fs::path(folder) / program.name;
  }
  // From /b/bench/x the two parent steps give /b, so a program p is looked for at /b/p/p.
  const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  return build / program.name / program.name;
}

fs::path BookFolder(const std::string& prefix, const Program& program, int entries) {
  const fs::path folder = fs::temp_directory_path() / (prefix + "_" + std::string(program.name) +
                                                       "_" + std::to_string(entries));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const pid_t writer = fork();
  if (writer == 0) {
    SavedBook saved(program.bookKind, program.make, entries, program.totals);
    fs::copy_file(fs::path(saved.folder) / "DATA.dat", folder / "DATA.dat");
    // _Exit skips the destructor of `saved`, so its folder is removed by hand, after the copy and
    // after stepping out of it.
    fs::current_path(folder);
    fs::remove_all(saved.folder);
    std::_Exit(0);
  }
  waitpid(writer, nullptr, 0);
  return folder;
}

// Both runs must have succeeded, since a time of -1 would spoil the ratio and the sums.
void Pairs::add(const Run& program, const Run& baseline) {
  ratios_.push_back(program.seconds / baseline.seconds);
  programCpu_ += program.cpuSeconds;
  baselineCpu_ += baseline.cpuSeconds;
  programSeconds_ += program.seconds;
  baselineSeconds_ += baseline.seconds;
  peak_ = std::max(peak_, program.peakBytes);
  load_ += LoadAverage();
}

void Pairs::report(benchmark::State& state) {
  std::sort(ratios_.begin(), ratios_.end());
  const double n = static_cast<double>(ratios_.size());
  // With an even number of pairs this is the upper of the middle two: of 4 sorted ratios, the
  // third.
  state.counters["ratio"] = ratios_[ratios_.size() / 2];
  state.counters["ratio_low"] = ratios_.front();
  state.counters["ratio_high"] = ratios_.back();
  state.counters["cpu_ratio"] = programCpu_ / baselineCpu_;
  state.counters["program_ms"] = 1000 * programSeconds_ / n;
  state.counters["baseline_ms"] = 1000 * baselineSeconds_ / n;
  state.counters["peak_MiB"] = peak_ / (1 << 20);
  state.counters["load"] = load_ / n;
}

PrivateRuntimeFolder::PrivateRuntimeFolder(const std::string& prefix) {
  std::string pattern = "/dev/shm/" + prefix + "_runtime_XXXXXX";
  // mkdtemp fills in the X's in place; when it fails, path_ stays empty and the environment is
  // untouched.
  if (!mkdtemp(pattern.data())) return;
  path_ = pattern;
  setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
}

PrivateRuntimeFolder::~PrivateRuntimeFolder() {
  if (made()) fs::remove_all(path_);
}

bool Failed(benchmark::State& state, const Run& program, const Run& baseline) {
  if (program.seconds >= 0 && baseline.seconds >= 0) return false;
  state.SkipWithError(program.seconds < 0 ? "the program failed" : "the baseline failed");
  return true;
}

bool TimePairs(benchmark::State& state, const std::filesystem::path& folder, const Command& program,
               const Command& baseline, Pairs& pairs, const std::function<void()>& before) {
  for (auto _ : state) {
    before();
    const Run ran = Start(program.argv, folder, program.output);
    const Run base = Start(baseline.argv, folder, baseline.output);
    if (Failed(state, ran, base)) return false;
    // Google Benchmark uses this time only for benchmarks registered with UseManualTime.
    state.SetIterationTime(ran.seconds);
    pairs.add(ran, base);
  }
  pairs.report(state);
  return true;
}

}  // namespace bench
