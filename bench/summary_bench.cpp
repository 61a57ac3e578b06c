// Opening the summary window on a full book of 16380 entries in 500 categories, beside opening it
// on an empty book: the table is built with a binary search per entry, so the full book must not
// cost much more than the window itself. And a chart of 500 items, paged and painted, beside a
// chart of 13 items: a page draws its twelve slots whatever the number of items.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "core/expense_record.h"
#include "core/record_collection.h"
#include "fendal/expense_summary.h"
#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/testing.h"
#include "reports/chart_window.h"
#include "reports/summary_window.h"

namespace {

constexpr int kCategories = 500;

platform::Application& App() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static platform::Application app("SummaryBench");
  return app;
}

void FillBook(core::RecordCollection& book, int entries) {
  for (int i = 0; i < entries; ++i) {
    auto record = std::make_unique<core::BookRecord>(core::kExpenseFieldCount);
    char date[11], category[24], cost[16];
    std::snprintf(date, sizeof date, "%04d/%02d/%02d", 1990 + i % 30, 1 + i % 12, 1 + i % 28);
    std::snprintf(category, sizeof category, "Category %d", (i * 7919) % kCategories);
    std::snprintf(cost, sizeof cost, "%d.%02d", 10 + i % 900, i % 100);
    for (const char* f :
         std::initializer_list<const char*>{date, "Header", "Service", category, cost}) {
      record->appendField(f);
    }
    book.addRecord(std::move(record), core::kExpenseFieldCount);
  }
}

void BM_OpenSummary(benchmark::State& state) {
  App();
  platform::testing::Script script;
  platform::DialogTemplate bookTemplate;
  bookTemplate.name = "BOOK";
  bookTemplate.cx = 342;
  bookTemplate.cy = 268;
  platform::Dialog bookWindow(bookTemplate);
  bookWindow.createModeless(nullptr);
  core::RecordCollection book;
  FillBook(book, static_cast<int>(state.range(0)));
  // The window goes with the object at once; closed, it would wait for a message loop that the
  // benchmark does not run.
  for (auto _ : state) {
    reports::SummaryWindow summary(bookWindow, book, fendal::ExpenseSummary());
    summary.open();
    platform::Application::processEvents();
  }
}
BENCHMARK(BM_OpenSummary)->Arg(0)->Arg(500)->Arg(16380)->Unit(benchmark::kMillisecond);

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
