// The trip book on a generated book of 16380 trips: loading and saving against reading and writing
// the same bytes raw, the Total recalculation at growing sizes (fitted against the size), paging
// through a small and a full book, and the program's start up to its first spread against the
// toolkit's start of an empty dialog, each start in a fresh process.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "bench/baselines.h"
#include "bench/saved_book.h"
#include "core/book_frame.h"
#include "core/data_file.h"
#include "core/trip_record.h"
#include "pathwik/pathwik_app.h"
#include "pathwik/pathwik_book_window.h"
#include "pathwik/trip_record_page.h"
#include "platform/application.h"

namespace {

constexpr int kFullBook = core::kMaxCollectionSize;

core::RecordPtr Trip(std::mt19937& random) {
  auto record = std::make_unique<core::BookRecord>(core::kTripFieldCount);
  char date[11];
  std::snprintf(date, sizeof date, "%04d/%02d/%02d", 1990 + static_cast<int>(random() % 30),
                1 + static_cast<int>(random() % 12), 1 + static_cast<int>(random() % 28));
  record->appendField(date);
  record->appendField(bench::RandomText(random, 5, 30));        // trip name
  record->appendField(bench::RandomText(random, 0, 200));       // notes
  record->appendField(std::to_string(random() % 500) + ".25");  // distance
  record->appendField("");                                      // total
  return record;
}

bench::SavedBook& Shared() {
  static bench::SavedBook saved(pathwik::kBookKind, Trip, kFullBook, pathwik::RecomputeTripTotals);
  return saved;
}

void BM_RawRead(benchmark::State& state) {
  bench::MeasureRawRead(state, Shared());
}
void BM_Load(benchmark::State& state) {
  bench::MeasureLoad(state, Shared());
}
void BM_RawWrite(benchmark::State& state) {
  bench::MeasureRawWrite(state, Shared());
}
void BM_Save(benchmark::State& state) {
  bench::MeasureSave(state, Shared());
}

// Writes a book of `entries` trips with their totals as DATA.dat in a folder of its own beside the
// full book; gives the folder.
std::filesystem::path WriteTrips(int entries) {
  const std::filesystem::path shared = std::filesystem::current_path();
  const std::filesystem::path folder = shared / ("trips" + std::to_string(entries));
  std::filesystem::remove_all(folder);  // the book of an earlier run of this size
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  {
    core::DataFile book(pathwik::kBookKind, 1);
    (void)book.load();  // no file yet: a new book
    bench::FillWith(book, Trip, entries);
    pathwik::RecomputeTripTotals(book.records());
    (void)book.save();
  }
  std::filesystem::current_path(shared);
  return folder;
}

// A book of `entries` trips as the program holds it after start-up: read from its file.
std::unique_ptr<core::DataFile> LoadTrips(int entries) {
  const std::filesystem::path shared = std::filesystem::current_path();
  std::filesystem::current_path(WriteTrips(entries));
  auto book = std::make_unique<core::DataFile>(pathwik::kBookKind, 1);
  (void)book->load();
  std::filesystem::current_path(shared);
  return book;
}

// The Total recalculation over a book of n trips, each pass after the first trip's distance
// changed, so that the total of every trip is written anew, as after an edit on the first page.
void BM_TotalRecalculation(benchmark::State& state) {
  Shared();
  const int entries = static_cast<int>(state.range(0));
  const std::unique_ptr<core::DataFile> book = LoadTrips(entries);
  if (book->count() != entries) state.SkipWithError("the book did not load whole");
  const std::string distances[] = {"1.25", "2.25"};
  int turn = 0;
  for (auto _ : state) {
    book->recordAt(0).replaceField(core::kTripDistance, distances[turn ^= 1]);
    pathwik::RecomputeTripTotals(book->records());
  }
  state.SetComplexityN(entries);
}

// From the first spread of the trip book's window to the last and back, one page at a time; the
// time is per page shown. The frame is left without saving: the benchmark only opens and pages.
void BM_PagingPerPage(benchmark::State& state) {
  Shared();
  static platform::Application app("TripPagingBench");
  pathwik::LoadResources();
  const std::filesystem::path shared = std::filesystem::current_path();
  std::filesystem::current_path(WriteTrips(static_cast<int>(state.range(0))));
  {
    core::BookFrame frame(pathwik::kTitle);
    aids::CreateMainWindow(frame, pathwik::PathwikProgram());
    platform::Application::processEvents();
    core::BookWindow& window = *frame.book();
    const int spreads = (window.dataFile().count() + 29) / 30;
    for (auto _ : state) {
      for (int k = 1; k < spreads; ++k) window.nextPage();
      for (int k = 1; k < spreads; ++k) window.previousPage();
    }
    state.SetItemsProcessed(state.iterations() * 2 * (spreads - 1));
  }
  std::filesystem::current_path(shared);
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
// From 1024 trips to a full book (a book holds at most 16380 entries), doubling.
BENCHMARK(BM_TotalRecalculation)
    ->RangeMultiplier(2)
    ->Range(1024, kFullBook)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
BENCHMARK(BM_PagingPerPage)->Arg(1024)->Arg(kFullBook)->Unit(benchmark::kMillisecond);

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
