// Loading and saving a book against the floor of the same work: one read() of the whole file, and
// writes of the same bytes in 64 KB pieces, with and without fsync (the stream's old 2 KB pieces
// are shown beside them). Every large block is fresh memory, as in a program that has just
// started, so both sides pay the same page faults. Books of 1024, 4096 and 16380 entries show the
// growth.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "bench/book_folder.h"
#include "core/book_types.h"
#include "core/data_file.h"
#include "core/expense_record.h"
#include "core/running_total.h"
#include "core/search.h"
#include "fendal/fendal_book_window.h"
#include "platform/os/file.h"
#include "platform/os/large_block.h"
#include "platform/testing/file_faults.h"
#include "platform/testing/testing.h"

namespace {

constexpr int kFullBook = 16380;
constexpr std::size_t kSmallPiece = 2048;
constexpr std::size_t kLargePiece = 64 * 1024;
// The records of one spread of the table of contents.
constexpr int kSpread = 30;

// A folder of its own with a book of each size, and a quiet message script.
struct Fixture {
  Fixture() {
    char pattern[] = "/tmp/carbooks-bench-XXXXXX";
    folder = ::mkdtemp(pattern);
    std::filesystem::current_path(folder);
    platform::testing::SetFailureHandler([](const std::string&) {});
    script = std::make_unique<platform::testing::Script>();
  }
  // The name of the book of `entries` entries, written on first use.
  const std::string& book(int entries) {
    auto [at, fresh] = names.try_emplace(entries, 'B' + std::to_string(entries) + ".DAT");
    if (fresh) {
      core::DataFile file(fendal::kBookKind, 1);
      (void)file.open(at->second);  // no file yet: a new book
      bench::FillBook(file, entries);
      (void)file.save();
    }
    return at->second;
  }
  std::string bytes(int entries) {
    std::string content;
    if (!platform::ReadWholeFile(book(entries), content)) content.clear();
    return content;
  }
  std::string folder;
  std::unique_ptr<platform::testing::Script> script;
  std::map<int, std::string> names;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void SetBytes(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes));
}

// The floor of a load: one read() of the whole file into fresh memory from `allocate`.
template <typename Allocate>
void ReadWhole(benchmark::State& state, Allocate allocate) {
  const std::string& name = Shared().book(static_cast<int>(state.range(0)));
  const std::size_t size = std::filesystem::file_size(name);
  for (auto _ : state) {
    platform::File file;
    if (!file.open(name, platform::OpenMode::Read)) state.SkipWithError("no book to read");
    auto block = allocate(size);
    benchmark::DoNotOptimize(file.read(block.get(), size));
  }
  SetBytes(state, size);
}
// Into memory of the kind the load uses.
void BM_RawReadWhole(benchmark::State& state) {
  ReadWhole(state, platform::LargeBlock);
}
// Into the ordinary fresh memory that a plain program would take.
void BM_RawReadWholePlain(benchmark::State& state) {
  ReadWhole(state, [](std::size_t size) { return std::make_unique_for_overwrite<char[]>(size); });
}

void BM_RawRead2K(benchmark::State& state) {
  const std::string& name = Shared().book(static_cast<int>(state.range(0)));
  std::vector<char> piece(kSmallPiece);
  for (auto _ : state) {
    platform::File file;
    if (!file.open(name, platform::OpenMode::Read)) state.SkipWithError("no book to read");
    for (long got; (got = file.read(piece.data(), piece.size())) > 0;)
      benchmark::DoNotOptimize(got);
  }
  SetBytes(state, std::filesystem::file_size(name));
}

// Opens the book once and hands it to `work` loaded afresh on every iteration.
template <typename Work>
void LoadEachTime(benchmark::State& state, Work work) {
  const int entries = static_cast<int>(state.range(0));
  const std::string& name = Shared().book(entries);
  core::DataFile book(fendal::kBookKind, 1);
  (void)book.open(name);
  for (auto _ : state) {
    // The previous book is released before a load (the Load command does so as a step of its own).
    state.PauseTiming();
    book.releaseRecords();
    state.ResumeTiming();
    (void)book.load();
    work(book);
  }
  if (book.count() != entries) state.SkipWithError("the book did not load whole");
  SetBytes(state, std::filesystem::file_size(name));
}

void BM_Load(benchmark::State& state) {
  LoadEachTime(state, [](core::DataFile& book) { benchmark::DoNotOptimize(book.count()); });
}

// The load with every text decoded that the first spread, a search over every field and the
// running totals read: the first spread's fields, every field's text, every cost.
void BM_LoadAndDecode(benchmark::State& state) {
  LoadEachTime(state, [](core::DataFile& book) {
    std::size_t seen = 0;
    for (int i = 0; i < book.count(); ++i) {
      const core::BookRecord& record = book.recordAt(i);
      for (int f = 0; f < record.fieldCount(); ++f) seen += record.text(f).size();
      if (i < kSpread)
        for (int f = 0; f < record.fieldCount(); ++f) seen += record.field(f).size();
    }
    benchmark::DoNotOptimize(seen);
  });
}

// The load and then a search for a text that no entry holds, over every field.
void BM_LoadAndSearch(benchmark::State& state) {
  LoadEachTime(state, [](core::DataFile& book) {
    core::SearchState search;
    benchmark::DoNotOptimize(core::SearchBook(book.records(), "carburettor", 0, INT_MAX, search));
  });
}

// The floor of a save: the file's bytes written into a new file in pieces, then fsync when asked.
void RawWrite(benchmark::State& state, std::size_t piece, bool fsync) {
  const std::string bytes = Shared().bytes(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    platform::File file;
    bool written = file.open("RAW.dat", platform::OpenMode::Create);
    for (std::size_t at = 0; written && at < bytes.size(); at += piece)
      written = file.write(bytes.data() + at, std::min(piece, bytes.size() - at)) > 0;
    if (fsync && written) written = file.flushToDisk();
    if (file.close() != 0 || !written) state.SkipWithError("the raw write failed");
  }
  SetBytes(state, bytes.size());
}
void BM_RawWrite2K(benchmark::State& state) {
  RawWrite(state, kSmallPiece, false);
}
void BM_RawWrite64K(benchmark::State& state) {
  RawWrite(state, kLargePiece, false);
}
void BM_RawWrite64KFsync(benchmark::State& state) {
  RawWrite(state, kLargePiece, true);
}

// The book saved over and over (backup, new file, rename), with or without the fsync of the file
// and of its folder.
void Save(benchmark::State& state, bool fsync) {
  const int entries = static_cast<int>(state.range(0));
  core::DataFile book(fendal::kBookKind, 1);
  (void)book.open(Shared().book(entries));
  platform::testing::SkipFlushToDisk(!fsync);
  for (auto _ : state) (void)book.save();
  platform::testing::SkipFlushToDisk(false);
  SetBytes(state, std::filesystem::file_size(book.fileName()));
}
void BM_Save(benchmark::State& state) {
  Save(state, false);
}
void BM_SaveFsync(benchmark::State& state) {
  Save(state, true);
}

// What the program does at exit with its book: save it, fsync included, and release it.
void BM_SaveFsyncAndRelease(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  const std::string& name = Shared().book(entries);
  core::DataFile book(fendal::kBookKind, 1);
  for (auto _ : state) {
    state.PauseTiming();
    (void)book.open(name);
    state.ResumeTiming();
    (void)book.save();
    book.releaseRecords();
  }
  SetBytes(state, std::filesystem::file_size(name));
}

// One new entry into a book of n entries, then the running totals over all of them.
void BM_InsertAndTotal(benchmark::State& state) {
  core::DataFile book(fendal::kBookKind, 1);
  bench::FillBook(book, static_cast<int>(state.range(0)) - 1);
  std::mt19937 random(7);
  for (auto _ : state) {
    book.addRecord(bench::RandomExpense(random));
    core::ComputeRunningTotals(book.records(), core::kExpenseCost, core::kExpenseTotal);
    state.PauseTiming();
    book.removeAndDestroy(book.count() / 2);
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(1024)->Arg(4096)->Arg(kFullBook)->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_RawReadWhole)->Apply(Sizes);
BENCHMARK(BM_RawReadWholePlain)->Apply(Sizes);
BENCHMARK(BM_RawRead2K)->Apply(Sizes);
BENCHMARK(BM_Load)->Apply(Sizes);
BENCHMARK(BM_LoadAndDecode)->Apply(Sizes);
BENCHMARK(BM_LoadAndSearch)->Apply(Sizes);
BENCHMARK(BM_RawWrite2K)->Apply(Sizes);
BENCHMARK(BM_RawWrite64K)->Apply(Sizes);
BENCHMARK(BM_Save)->Apply(Sizes);
BENCHMARK(BM_RawWrite64KFsync)->Apply(Sizes);
BENCHMARK(BM_SaveFsync)->Apply(Sizes);
BENCHMARK(BM_SaveFsyncAndRelease)->Apply(Sizes);
BENCHMARK(BM_InsertAndTotal)->Apply(Sizes)->Complexity();

int main(int argc, char** argv) {
  // A fixed threshold keeps every large block a fresh mapping, as in a program that has just
  // started, instead of letting the allocator keep freed pages for the next iteration.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  core::RegisterBookTypes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::current_path("/");
  if (!std::getenv("KEEP_BENCH_FOLDER")) std::filesystem::remove_all(Shared().folder);
  return 0;
}
