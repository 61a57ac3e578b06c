// The trip book on a generated book of 16380 trips: loading and saving against reading and writing
// the same bytes raw, the Total recalculation at growing sizes (fitted against the size), and
// paging through a small and a full book. (The program's start is measured with the expense
// book's, as whole processes.)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "bench/saved_book.h"
#include "bench/trip_book.h"
#include "book/book_frame.h"
#include "core/data_file.h"
#include "core/trip_record.h"
#include "pathwik/pathwik_app.h"
#include "pathwik/pathwik_book_window.h"
#include "pathwik/trip_record_page.h"
#include "platform/ui/application.h"

namespace {

constexpr int kFullBook = core::kMaxCollectionSize;

bench::SavedBook& Shared() {
  static bench::SavedBook saved(pathwik::kBookKind, bench::RandomTrip, kFullBook,
                                pathwik::RecomputeTripTotals);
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
    bench::FillWith(book, bench::RandomTrip, entries);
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
  pathwik::LoadResources();
  const std::filesystem::path shared = std::filesystem::current_path();
  std::filesystem::current_path(WriteTrips(static_cast<int>(state.range(0))));
  {
    core::BookFrame frame(pathwik::kTitle);
    aids::CreateMainWindow(frame, pathwik::PathwikProgram());
    platform::Application::processEvents();
    core::BookWindow& window = *frame.book();
    // The first command brings in the rest of a book that showed its opening first.
    window.command(core::command::First, platform::notify::Clicked);
    if (window.dataFile().count() != state.range(0))
      state.SkipWithError("the book is not in whole");
    const int spreads = (window.dataFile().count() + 29) / 30;
    for (auto _ : state) {
      for (int k = 1; k < spreads; ++k) window.nextPage();
      for (int k = 1; k < spreads; ++k) window.previousPage();
    }
    state.SetItemsProcessed(state.iterations() * 2 * (spreads - 1));
  }
  std::filesystem::current_path(shared);
}

}  // namespace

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
  platform::Application app("TripBench");  // ends here, before the toolkit's own statics
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::current_path("/");
  if (!std::getenv("KEEP_BENCH_FOLDER")) std::filesystem::remove_all(Shared().folder);
  return 0;
}
