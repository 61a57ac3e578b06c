// The trip book on a generated book of 16380 trips: loading and saving against reading and writing
// the same bytes raw, the Total recalculation at growing sizes, and the program's start up to its
// first spread against the toolkit's start of an empty dialog, each start in a fresh process.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "bench/baselines.h"
#include "core/book_frame.h"
#include "core/data_file.h"
#include "core/trip_record.h"
#include "pathwik/pathwik_app.h"
#include "pathwik/pathwik_book_window.h"
#include "pathwik/trip_record_page.h"
#include "platform/application.h"
#include "platform/file_faults.h"
#include "platform/testing.h"

namespace {

constexpr int kFullBook = 16380;

std::string Text(std::mt19937& random, int shortest, int longest) {
  std::uniform_int_distribution<int> length(shortest, longest), letter('a', 'z');
  std::string text(static_cast<std::size_t>(length(random)), ' ');
  for (char& c : text) c = static_cast<char>(letter(random));
  return text;
}

core::RecordPtr Trip(std::mt19937& random) {
  auto record = std::make_unique<core::BookRecord>(core::kTripFieldCount);
  char date[11];
  std::snprintf(date, sizeof date, "%04d/%02d/%02d", 1990 + static_cast<int>(random() % 30),
                1 + static_cast<int>(random() % 12), 1 + static_cast<int>(random() % 28));
  record->appendField(date);
  record->appendField(Text(random, 5, 30));                     // trip name
  record->appendField(Text(random, 0, 200));                    // notes
  record->appendField(std::to_string(random() % 500) + ".25");  // distance
  record->appendField("");                                      // total
  return record;
}

void Fill(core::DataFile& book, int entries) {
  std::mt19937 random(1994);
  for (int i = 0; i < entries; ++i) book.addRecord(Trip(random));
}

// A folder of its own, a quiet message script and a full trip book saved in it once.
struct Fixture {
  Fixture() {
    char pattern[] = "/tmp/carbooks-trip-bench-XXXXXX";
    folder = ::mkdtemp(pattern);
    std::filesystem::current_path(folder);
    platform::testing::SetFailureHandler([](const std::string&) {});
    platform::testing::SkipFlushToDisk(true);
    script = std::make_unique<platform::testing::Script>();
    book = std::make_unique<core::DataFile>(pathwik::kBookKind, 1);
    book->load();  // no file yet: the warning is answered quietly
    Fill(*book, kFullBook);
    pathwik::RecomputeTripTotals(book->records());
    book->save();
    platform::ReadWholeFile("DATA.dat", bytes);
  }
  std::string folder;
  std::unique_ptr<platform::testing::Script> script;
  std::unique_ptr<core::DataFile> book;
  std::string bytes;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void SetBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(Shared().bytes.size()));
}

void BM_RawRead(benchmark::State& state) {
  Shared();
  for (auto _ : state) benchmark::DoNotOptimize(bench::RawRead("DATA.dat"));
  SetBytes(state);
}

void BM_Load(benchmark::State& state) {
  Shared();
  core::DataFile book(pathwik::kBookKind, 1);
  for (auto _ : state) {
    state.PauseTiming();
    book.releaseRecords();
    state.ResumeTiming();
    book.load();
    benchmark::DoNotOptimize(book.count());
  }
  if (book.count() != kFullBook) state.SkipWithError("the book did not load whole");
  SetBytes(state);
}

void BM_RawWrite(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) bench::RawWrite("RAW.dat", f.bytes, "RAW2.dat");
  SetBytes(state);
}

void BM_Save(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) f.book->save();
  SetBytes(state);
}

// The Total recalculation over a book of n trips.
void BM_TotalRecalculation(benchmark::State& state) {
  Shared();
  core::DataFile book(pathwik::kBookKind, 1);
  Fill(book, static_cast<int>(state.range(0)));
  for (auto _ : state) pathwik::RecomputeTripTotals(book.records());
  state.SetComplexityN(state.range(0));
}

void BM_StartEmptyDialog(benchmark::State& state) {
  bench::RunInChild(state, [] { bench::StartEmptyDialog(350, 270); });
}

void BM_StartPathwik(benchmark::State& state) {
  // The book is written by a child of its own, so that the parent's heap, which every child
  // shares, stays as small as a fresh program's.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "trip_start_bench";
  pid_t writer = fork();
  if (writer == 0) {
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(Shared().folder + "/DATA.dat", folder / "DATA.dat",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove_all(Shared().folder);
    std::_Exit(0);
  }
  waitpid(writer, nullptr, 0);
  std::filesystem::current_path(folder);
  bench::RunInChild(state, [] {
    platform::Application app("StartBench");
    pathwik::LoadResources();
    core::BookFrame frame(pathwik::kTitle);
    aids::CreateMainWindow(frame, pathwik::PathwikProgram());
    platform::Application::processEvents();
  });
  std::filesystem::current_path("/");
  std::filesystem::remove_all(folder);
}

}  // namespace

// The starts come first, before the book of the other benchmarks is in this process's memory.
BENCHMARK(BM_StartEmptyDialog)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartPathwik)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TotalRecalculation)
    ->Arg(1024)
    ->Arg(4096)
    ->Arg(kFullBook)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  pathwik::RegisterPathwikTypes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::current_path("/");
  if (!std::getenv("KEEP_BENCH_FOLDER")) std::filesystem::remove_all(Shared().folder);
  return 0;
}
