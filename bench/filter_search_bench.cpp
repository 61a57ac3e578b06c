// The display filter and the search over books of growing size: hiding and returning entries and
// visiting every entry must stay within n log n.
#include <benchmark/benchmark.h>

#include <climits>
#include <cstdio>

#include "aids/display_filter.h"
#include "core/expense_record.h"
#include "core/search.h"

namespace {

core::RecordCollection Book(int entries) {
  core::RecordCollection book;
  const char* categories[] = {"Fuel", "Oil", "Tyres", "Insurance"};
  for (int i = 0; i < entries; ++i) {
    auto record = std::make_unique<core::BookRecord>(core::kExpenseFieldCount);
    char date[11];
    std::snprintf(date, sizeof date, "%04d/%02d/%02d", 1990 + i % 30, 1 + i % 12, 1 + i % 28);
    for (const char* f : std::initializer_list<const char*>{
             date, "Service at the garage", "Changed the oil filter and checked the brakes",
             categories[i % 4], "35.50", "", "123456.00", "Main Street 12", "555-1234"})
      record->appendField(f);
    book.addRecord(std::move(record), 1);
  }
  return book;
}

// Hides half of the book by category and a period, then returns it.
void BM_FilterAndRestore(benchmark::State& state) {
  core::RecordCollection book = Book(static_cast<int>(state.range(0)));
  aids::FilterSettings period{false, "1995/01/01", "2015/12/31"};
  auto fuelOrOil = [](const std::string& c) { return c == "Fuel" || c == "Oil"; };
  for (auto _ : state) {
    aids::ApplyFilter(book, period, core::kExpenseDate, core::kExpenseCategory, fuelOrOil);
    aids::RestoreHiddenEntries(book);
  }
  state.SetComplexityN(state.range(0));
}

// A search for a text that no entry holds visits every field of every entry.
void BM_SearchEveryEntry(benchmark::State& state) {
  core::RecordCollection book = Book(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    core::SearchState search;
    benchmark::DoNotOptimize(core::SearchBook(book, "carburettor", 0, INT_MAX, search));
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_FilterAndRestore)->Arg(1024)->Arg(16380)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_SearchEveryEntry)->Arg(1024)->Arg(16380)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK_MAIN();
