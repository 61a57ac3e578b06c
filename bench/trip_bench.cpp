// The trip book on a generated book of 16380 trips: loading and saving against reading and writing
// the same bytes raw, and the Total recalculation at growing sizes. (The program's start is
// measured with the expense book's, as whole processes.)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "bench/saved_book.h"
#include "bench/trip_book.h"
#include "core/data_file.h"
#include "pathwik/pathwik_app.h"
#include "pathwik/pathwik_book_window.h"
#include "pathwik/trip_record_page.h"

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

// The Total recalculation over a book of n trips.
void BM_TotalRecalculation(benchmark::State& state) {
  Shared();
  core::DataFile book(pathwik::kBookKind, 1);
  bench::FillWith(book, bench::RandomTrip, static_cast<int>(state.range(0)));
  for (auto _ : state) pathwik::RecomputeTripTotals(book.records());
  state.SetComplexityN(state.range(0));
}

}  // namespace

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
