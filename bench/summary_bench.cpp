// Opening the summary window on a full book of 16380 entries in 500 categories, beside opening it
// on an empty book in the same iterations, each book saved and read back as the program reads it
// at start-up: the window is built, shown, painted and closed. The table costs a hash look-up per
// entry and the columns draw only the lines in sight, so the full book must not cost much more than
// the window itself. The trip book's summary by month (30 years of months) the same way. And a
// chart of 500 items, paged and painted, beside a chart of 13 items: a page draws its twelve slots
// whatever the number of items.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "bench/saved_book.h"
#include "core/book_types.h"
#include "core/expense_record.h"
#include "core/running_total.h"
#include "core/trip_record.h"
#include "fendal/expense_summary.h"
#include "fendal/fendal_book_window.h"
#include "pathwik/pathwik_book_window.h"
#include "pathwik/trip_record_page.h"
#include "pathwik/trip_summary.h"
#include "platform/testing/testing.h"
#include "platform/ui/application.h"
#include "platform/ui/dialog.h"
#include "reports/charts/chart_window.h"
#include "reports/summary/summary_window.h"

namespace {

constexpr int kCategories = 500;

platform::Application& App() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static platform::Application app("SummaryBench");
  return app;
}

std::string RandomHundredths(std::mt19937& random) {
  char text[16];
  std::snprintf(text, sizeof text, "%d.%02d", 10 + static_cast<int>(random() % 900),
                static_cast<int>(random() % 100));
  return text;
}

core::RecordPtr Expense(std::mt19937& random) {
  auto record = std::make_unique<core::BookRecord>(core::kExpenseFieldCount);
  record->appendField(bench::RandomDate(random));
  record->appendField("Header");
  record->appendField("Service");
  record->appendField("Category " + std::to_string(random() % kCategories));
  record->appendField(RandomHundredths(random));
  return record;
}

core::RecordPtr Trip(std::mt19937& random) {
  auto record = std::make_unique<core::BookRecord>(core::kTripFieldCount);
  record->appendField(bench::RandomDate(random));
  record->appendField("Trip");
  record->appendField("");
  record->appendField(RandomHundredths(random));
  return record;
}

void ExpenseTotals(core::RecordCollection& book) {
  core::ComputeRunningTotals(book, core::kExpenseCost, core::kExpenseTotal);
}

// A book saved as DATA.dat in a folder of its own and read back as the program reads it.
struct LoadedBook {
  LoadedBook(const char* kind, bench::MakeRecord make, int entries, bench::ComputeTotals totals)
      : saved(kind, make, entries, totals) {
    saved.book->releaseRecords();
    (void)saved.book->load();
  }
  ~LoadedBook() { std::filesystem::remove_all(saved.folder); }
  bench::SavedBook saved;
};

core::DataFile& Book(bool trips, int entries) {
  static std::map<std::pair<bool, int>, std::unique_ptr<LoadedBook>> books;
  if (books.empty()) core::RegisterBookTypes();
  auto& book = books[{trips, entries}];
  if (!book) {
    book = trips ? std::make_unique<LoadedBook>(pathwik::kBookKind, Trip, entries,
                                                pathwik::RecomputeTripTotals)
                 : std::make_unique<LoadedBook>(fendal::kBookKind, Expense, entries, ExpenseTotals);
  }
  return *book->saved.book;
}

// One summary of `book` opened: built, filled, shown, painted and closed. The window goes with
// the object at once; closed, it would wait for a message loop that the benchmark does not run.
double OpenOnce(platform::Window& bookWindow, core::DataFile& book,
                const reports::SummaryKind& kind) {
  const auto begin = std::chrono::steady_clock::now();
  {
    reports::SummaryWindow summary(bookWindow, book.records(), kind);
    summary.open();
    platform::Application::processEvents();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Each iteration opens the summary of the empty book and then that of the book of state.range(0)
// entries, so that both meet the machine alike; the time is the full book's, and vs_empty the
// ratio of the two over the run.
void OpenSummaries(benchmark::State& state, bool trips, const reports::SummaryKind& kind) {
  platform::testing::Script script;
  platform::DialogTemplate bookTemplate;
  bookTemplate.name = "BOOK";
  bookTemplate.cx = 342;
  bookTemplate.cy = 268;
  platform::Dialog bookWindow(bookTemplate);
  bookWindow.createModeless(nullptr);
  core::DataFile& empty = Book(trips, 0);
  core::DataFile& full = Book(trips, static_cast<int>(state.range(0)));
  if (full.count() != state.range(0)) state.SkipWithError("the book did not load whole");
  double emptySeconds = 0, fullSeconds = 0;
  for (auto _ : state) {
    emptySeconds += OpenOnce(bookWindow, empty, kind);
    const double seconds = OpenOnce(bookWindow, full, kind);
    fullSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["vs_empty"] = fullSeconds / emptySeconds;
  state.counters["empty_ms"] = 1000 * emptySeconds / static_cast<double>(state.iterations());
}

void BM_OpenSummary(benchmark::State& state) {
  App();
  OpenSummaries(state, false, fendal::ExpenseSummary());
}
BENCHMARK(BM_OpenSummary)->Arg(500)->Arg(16380)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OpenTripSummary(benchmark::State& state) {
  App();
  OpenSummaries(state, true, pathwik::TripSummary());
}
BENCHMARK(BM_OpenTripSummary)->Arg(16380)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PageAndPaintChart(benchmark::State& state) {
  App();
  platform::testing::Script script;
  reports::ChartWindow chart(nullptr, "BENCH", true, nullptr);
  for (int i = 0; i < state.range(0); ++i) chart.addItem("Item " + std::to_string(i), i % 97 + 1);
  chart.show();
  chart.switchToBars();
  // Two pages on each time: the small chart is back on its full first page, the large one on a
  // full later page, so both paint twelve slots.
  for (auto _ : state) {
    chart.click(reports::chart_button::Next);
    chart.click(reports::chart_button::Next);
    benchmark::DoNotOptimize(chart.snapshot());
  }
}
BENCHMARK(BM_PageAndPaintChart)->Arg(13)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
