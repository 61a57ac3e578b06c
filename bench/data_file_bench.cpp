// Loading and saving a full book against reading and writing the same bytes raw, and inserting into
// a book with the running totals recomputed at growing sizes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "bench/saved_book.h"
#include "core/book_types.h"
#include "core/data_file.h"
#include "core/expense_record.h"
#include "core/running_total.h"

namespace {

constexpr int kFullBook = core::kMaxCollectionSize;

core::RecordPtr Expense(std::mt19937& random) {
  auto record = std::make_unique<core::BookRecord>(core::kExpenseFieldCount);
  char date[11];
  std::snprintf(date, sizeof date, "%04d/%02d/%02d", 1990 + static_cast<int>(random() % 30),
                1 + static_cast<int>(random() % 12), 1 + static_cast<int>(random() % 28));
  record->appendField(date);
  record->appendField(bench::RandomText(random, 10, 40));                         // note header
  record->appendField(bench::RandomText(random, 20, 200));                        // description
  record->appendField(bench::RandomText(random, 4, 14));                          // category
  record->appendField(std::to_string(random() % 1000) + ".50");      // cost
  record->appendField("");                                           // total
  record->appendField(std::to_string(random() % 200000) + ".00");   // odometer
  record->appendField(bench::RandomText(random, 20, 80));                         // place
  record->appendField("(555) 123-4567");                             // phone
  return record;
}

void ExpenseTotals(core::RecordCollection& book) {
  core::ComputeRunningTotals(book, core::kExpenseCost, core::kExpenseTotal);
}

bench::SavedBook& Shared() {
  static bench::SavedBook saved("Fendal Registry", Expense, kFullBook, ExpenseTotals);
  return saved;
}

void BM_RawRead(benchmark::State& state) { bench::MeasureRawRead(state, Shared()); }
void BM_Load(benchmark::State& state) { bench::MeasureLoad(state, Shared()); }
void BM_RawWrite(benchmark::State& state) { bench::MeasureRawWrite(state, Shared()); }
void BM_Save(benchmark::State& state) { bench::MeasureSave(state, Shared()); }

// One new entry into a book of n entries, then the running totals over all of them.
void BM_InsertAndTotal(benchmark::State& state) {
  Shared();
  core::DataFile book("Fendal Registry", 1);
  bench::FillBook(book, Expense, static_cast<int>(state.range(0)) - 1);
  std::mt19937 random(7);
  for (auto _ : state) {
    book.addRecord(Expense(random));
    core::ComputeRunningTotals(book.records(), core::kExpenseCost, core::kExpenseTotal);
    state.PauseTiming();
    book.removeAndDestroy(book.count() / 2);
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_RawRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InsertAndTotal)->Arg(1024)->Arg(4096)->Arg(kFullBook)->Unit(benchmark::kMicrosecond)->Complexity();

int main(int argc, char** argv) {
  core::RegisterBookTypes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::current_path("/");
  if (!std::getenv("KEEP_BENCH_FOLDER")) std::filesystem::remove_all(Shared().folder);
  return 0;
}
