// The expense book's window opened on a full book up to its first shown spread, beside the start of
// an empty dialog of the same size in a frame; and paging through books of two sizes, per page.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/book_folder.h"
#include "book/book_controls.h"
#include "book/book_frame.h"
#include "fendal/fendal_app.h"
#include "fendal/fendal_book_window.h"
#include "platform/testing/testing.h"
#include "platform/ui/application.h"
#include "platform/ui/frame_window.h"

namespace {

constexpr int kFullBook = 16380;

// The book window's frame, left without saving: the benchmark only opens and pages.
std::unique_ptr<core::BookFrame> OpenBook() {
  auto frame = std::make_unique<core::BookFrame>(fendal::kTitle);
  fendal::CreateMainWindow(*frame);
  platform::Application::processEvents();
  return frame;
}

void BM_OpenBookToFirstSpread(benchmark::State& state) {
  bench::MakeBookFolder("toc_bench_", static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto frame = OpenBook();
    benchmark::DoNotOptimize(frame->book()->dataFile().count());
    state.PauseTiming();
    frame.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenBookToFirstSpread)->Arg(0)->Arg(kFullBook)->Unit(benchmark::kMillisecond);

// The baseline: an empty dialog of the book window's size started in a frame and shown.
void BM_EmptyDialogInFrame(benchmark::State& state) {
  platform::DialogTemplate empty;
  empty.name = "EMPTY";
  empty.cx = 342;
  empty.cy = 268;
  for (auto _ : state) {
    platform::FrameWindow frame("Empty");
    frame.create(std::make_unique<platform::Dialog>(empty));
    platform::Application::processEvents();
    state.PauseTiming();
    frame.close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EmptyDialogInFrame)->Unit(benchmark::kMillisecond);

// From the first spread to the last and back, one page at a time; the time is per page shown.
void BM_PagingPerPage(benchmark::State& state) {
  bench::MakeBookFolder("toc_bench_", static_cast<int>(state.range(0)));
  auto frame = OpenBook();
  core::BookWindow& window = *frame->book();
  // The first command brings in the rest of a book that showed its opening first.
  window.command(core::command::First, platform::notify::Clicked);
  if (window.dataFile().count() != state.range(0)) state.SkipWithError("the book is not in whole");
  const int spreads = (window.dataFile().count() + 29) / 30;
  for (auto _ : state) {
    for (int k = 1; k < spreads; ++k) window.nextPage();
    for (int k = 1; k < spreads; ++k) window.previousPage();
  }
  state.SetItemsProcessed(state.iterations() * 2 * (spreads - 1));
  frame.reset();
}
BENCHMARK(BM_PagingPerPage)->Arg(1024)->Arg(kFullBook)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  fendal::RegisterFendalTypes();
  platform::Application app("FendalBench");
  fendal::LoadResources();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
