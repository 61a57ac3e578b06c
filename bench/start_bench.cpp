// A program's start up to its first shown window, measured in a fresh child process each time:
// the expense book opened on a full book up to its first spread, beside the toolkit's start of an
// empty dialog of the same size. Both children start the application object and end once their
// window is shown, so the ratio is that of the two starts.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "bench/baselines.h"
#include "bench/book_folder.h"
#include "core/book_frame.h"
#include "fendal/fendal_app.h"
#include "fendal/fendal_book_window.h"
#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/frame_window.h"
#include "platform/testing.h"

namespace {

constexpr int kFullBook = 16380;


void BM_StartEmptyDialog(benchmark::State& state) {
  bench::RunInChild(state, [] { bench::StartEmptyDialog(342, 268); });
}

void BM_StartFendal(benchmark::State& state) {
  // The book is written by a child of its own, so that the parent's heap, which every child
  // shares, stays as small as a fresh program's.
  const int entries = static_cast<int>(state.range(0));
  pid_t writer = fork();
  if (writer == 0) {
    bench::MakeBookFolder("start_bench_", entries);
    std::_Exit(0);
  }
  waitpid(writer, nullptr, 0);
  std::filesystem::current_path(std::filesystem::temp_directory_path() /
                                ("start_bench_" + std::to_string(entries)));
  bench::RunInChild(state, [] {
    platform::Application app("StartBench");
    fendal::LoadResources();
    core::BookFrame frame(fendal::kTitle);
    fendal::CreateMainWindow(frame);
    platform::Application::processEvents();
  });
}

}  // namespace

BENCHMARK(BM_StartEmptyDialog)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartFendal)->Arg(0)->Arg(kFullBook)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  fendal::RegisterFendalTypes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
