// Storing a page of the detail spread in a full book: the changed cost makes the store recompute
// every running total and apply the display filter again. It must stay within n log n; the
// running totals alone, over the same book, are the baseline.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "aids/category_list.h"
#include "core/data_file.h"
#include "core/data_file_messages.h"
#include "core/expense_record.h"
#include "core/running_total.h"
#include "fendal/detail_dialog.h"
#include "fendal/expense_record_page.h"
#include "fendal/fendal_book_window.h"
#include "platform/testing/testing.h"
#include "platform/ui/application.h"

namespace {

constexpr const char* kCategories[] = {"Fuel", "Oil", "Tyres", "Insurance"};

// The program runs offscreen in a fresh folder, so that no data file of the current one is read.
bool InFreshFolder() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static char folder[] = "/tmp/detail_bench_XXXXXX";
  return mkdtemp(folder) != nullptr && chdir(folder) == 0;
}

platform::Application& App() {
  static const bool moved = InFreshFolder();
  if (!moved) std::abort();
  static platform::Application app("DetailBench");
  return app;
}

// A book of `entries` expense entries in memory, with its balances.
void FillBook(core::DataFile& book, int entries) {
  for (int i = 0; i < entries; ++i) {
    auto record = std::make_unique<core::BookRecord>(core::kExpenseFieldCount);
    char date[11];
    std::snprintf(date, sizeof date, "%04d/%02d/%02d", 1990 + i % 30, 1 + i % 12, 1 + i % 28);
    for (const char* f : {static_cast<const char*>(date), "Service at the garage",
                          "Changed the oil filter and checked the brakes", kCategories[i % 4],
                          "35.50", "", "123,456.00", "Main Street 12", "555-1234"}) {
      record->appendField(f);
    }
    book.addRecord(std::move(record));
  }
  core::ComputeRunningTotals(book.records(), core::kExpenseCost, core::kExpenseTotal);
}

// The first spread's left cost changes on every store, so every store recomputes.
void BM_StorePageWithNewCost(benchmark::State& state) {
  App();
  platform::testing::Script script;
  script.answer(core::data_file_messages::kCannotOpen, "WARNING", platform::Answer::Ok);
  for (const char* category : kCategories) {
    aids::Categories().insert(category);
    aids::FilterCategories().insert(category);
  }
  core::DataFile book(fendal::kBookKind, 1);
  (void)book.load();  // a fresh folder: a new book
  FillBook(book, static_cast<int>(state.range(0)));
  script.onDialog("DETAIL_DLG", [&state](platform::Dialog& d) {
    bool dearer = false;
    for (auto _ : state) {
      dearer = !dearer;
      d.setText(fendal::detail::LeftCost, dearer ? "36.50" : "35.50");
      d.click(core::command::First);
    }
    d.click(core::spread::TableOfContents);
  });
  const fendal::ExpenseBookOptions options;
  fendal::ExpenseRecordPage page(book, 0, options);
  page.runModal(nullptr);
  state.SetComplexityN(state.range(0));
}

void BM_RunningTotalsOnly(benchmark::State& state) {
  App();
  platform::testing::Script script;
  script.answer(core::data_file_messages::kCannotOpen, "WARNING", platform::Answer::Ok);
  core::DataFile book(fendal::kBookKind, 1);
  (void)book.load();  // a fresh folder: a new book
  FillBook(book, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    core::ComputeRunningTotals(book.records(), core::kExpenseCost, core::kExpenseTotal);
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_StorePageWithNewCost)
    ->Arg(1024)
    ->Arg(16380)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
BENCHMARK(BM_RunningTotalsOnly)->Arg(1024)->Arg(16380)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK_MAIN();
