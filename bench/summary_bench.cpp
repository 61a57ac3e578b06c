// Opening the summary window on a full book of 16380 entries in 500 categories, beside opening it
// on an empty book in the same iterations, each book saved and opened by the program's own frame
// and book window: from the click on "Su&mmary" until the summary window is painted, as the user
// waits for it (the book window is disabled meanwhile). The table costs a hash look-up per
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
#include "book/book_frame.h"
#include "book/book_program.h"
#include "book/book_window.h"
#include "core/expense_record.h"
#include "core/running_total.h"
#include "core/trip_record.h"
#include "fendal/fendal_app.h"
#include "fendal/fendal_book_window.h"
#include "pathwik/pathwik_app.h"
#include "pathwik/pathwik_book_window.h"
#include "pathwik/trip_record_page.h"
#include "platform/testing/testing.h"
#include "platform/ui/application.h"
#include "reports/charts/chart_window.h"

namespace {

constexpr int kCategories = 500;
constexpr const char* kSummaryCaption = "SUMMARY WINDOW";

// The toolkit of the run: made in main before the benchmarks, and ended there after every window.
platform::Application* theApp = nullptr;

platform::Application& App() {
  return *theApp;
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

// A book saved as DATA.dat in a folder of its own and opened there by the program's own frame
// and book window, as a start opens it, read whole.
struct BookOnScreen {
  BookOnScreen(const char* kind, bench::MakeRecord make, int entries, bench::ComputeTotals totals,
               const aids::BookProgram& program)
      : saved(kind, make, entries, totals), frame(program.title) {
    saved.book.reset();  // the program's book window takes the book's lock
    if (aids::CreateMainWindow(frame, program) != 0) return;
    core::DataFile& data = frame.book()->dataFile();
    for (int pass = 0; pass < 10 && data.openingOnly(); ++pass) App().processEvents();
  }
  ~BookOnScreen() { std::filesystem::remove_all(saved.folder); }
  bench::SavedBook saved;
  core::BookFrame frame;
};

// The books opened so far, by kind and size.
std::map<std::pair<bool, int>, std::unique_ptr<BookOnScreen>>& Books() {
  static std::map<std::pair<bool, int>, std::unique_ptr<BookOnScreen>> books;
  return books;
}

core::BookWindow& Book(bool trips, int entries) {
  auto& books = Books();
  static const bool loaded = [] {
    pathwik::RegisterPathwikTypes();  // the expense book's types and the trip book's own
    pathwik::LoadResources();         // the pictures are the same; the help dialogs are not opened
    return true;
  }();
  (void)loaded;
  auto& book = books[{trips, entries}];
  if (!book) {
    book = trips ? std::make_unique<BookOnScreen>(pathwik::kBookKind, Trip, entries,
                                                  pathwik::RecomputeTripTotals,
                                                  pathwik::PathwikProgram())
                 : std::make_unique<BookOnScreen>(fendal::kBookKind, Expense, entries,
                                                  ExpenseTotals, fendal::FendalProgram());
  }
  return *book->frame.book();
}

// One click on "Su&mmary" of `book`, as the user's mouse gives it, until the summary window has
// been painted; -1 when it was not.
double OpenOnce(core::BookWindow& book) {
  platform::testing::PaintWatch watch;
  const auto begin = std::chrono::steady_clock::now();
  platform::testing::SendMouse(book, core::command::Summary, platform::testing::Mouse::LeftDown,
                               {4, 4});
  platform::testing::SendMouse(book, core::command::Summary, platform::testing::Mouse::LeftUp,
                               {4, 4});
  const bool painted = watch.waitForPaint(kSummaryCaption);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  return painted ? seconds : -1;
}

// The summary window closed with OK, untimed; a function of its own in a profile too.
[[gnu::noinline]] void CloseSummary(core::BookWindow& book) {
  book.closeOwnedWindows();
  App().processEvents();
}

// Each iteration opens the summary of the empty book and then that of the book of state.range(0)
// entries, so that both meet the machine alike; the time is the full book's, and vs_empty the
// ratio of the two over the run.
void OpenSummaries(benchmark::State& state, bool trips) {
  core::BookWindow& empty = Book(trips, 0);
  core::BookWindow& full = Book(trips, static_cast<int>(state.range(0)));
  if (full.dataFile().count() != state.range(0)) state.SkipWithError("the book did not load whole");
  double emptySeconds = 0, fullSeconds = 0;
  for (auto _ : state) {
    const double before = OpenOnce(empty);
    CloseSummary(empty);
    const double seconds = OpenOnce(full);
    CloseSummary(full);
    if (before < 0 || seconds < 0) {
      state.SkipWithError("the summary window was not painted");
      break;
    }
    emptySeconds += before;
    fullSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["vs_empty"] = fullSeconds / emptySeconds;
  state.counters["empty_ms"] = 1000 * emptySeconds / static_cast<double>(state.iterations());
}

void BM_OpenSummary(benchmark::State& state) {
  App();
  OpenSummaries(state, false);
}
BENCHMARK(BM_OpenSummary)->Arg(500)->Arg(16380)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OpenTripSummary(benchmark::State& state) {
  App();
  OpenSummaries(state, true);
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

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::Application app("SummaryBench");
  theApp = &app;
  benchmark::RunSpecifiedBenchmarks();
  Books().clear();  // the book windows close while the toolkit is still whole
  benchmark::Shutdown();
  return 0;
}
