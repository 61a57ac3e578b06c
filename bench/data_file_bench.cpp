// Loading and saving a full book against reading and writing the same bytes raw, and inserting into
// a book with the running totals recomputed at growing sizes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "core/book_types.h"
#include "core/data_file.h"
#include "core/expense_record.h"
#include "core/running_total.h"
#include "platform/file.h"
#include "platform/file_faults.h"
#include "platform/testing.h"

namespace {

constexpr int kFullBook = 16380;

std::string Text(std::mt19937& random, int shortest, int longest) {
  std::uniform_int_distribution<int> length(shortest, longest), letter('a', 'z');
  std::string text(static_cast<std::size_t>(length(random)), ' ');
  for (char& c : text) c = static_cast<char>(letter(random));
  return text;
}

core::RecordPtr Expense(std::mt19937& random) {
  auto record = std::make_unique<core::BookRecord>(core::kExpenseFieldCount);
  char date[11];
  std::snprintf(date, sizeof date, "%04d/%02d/%02d", 1990 + static_cast<int>(random() % 30),
                1 + static_cast<int>(random() % 12), 1 + static_cast<int>(random() % 28));
  record->appendField(date);
  record->appendField(Text(random, 10, 40));                         // note header
  record->appendField(Text(random, 20, 200));                        // description
  record->appendField(Text(random, 4, 14));                          // category
  record->appendField(std::to_string(random() % 1000) + ".50");      // cost
  record->appendField("");                                           // total
  record->appendField(std::to_string(random() % 200000) + ".00");   // odometer
  record->appendField(Text(random, 20, 80));                         // place
  record->appendField("(555) 123-4567");                             // phone
  return record;
}

void Fill(core::DataFile& book, int entries) {
  std::mt19937 random(1994);
  for (int i = 0; i < entries; ++i) book.addRecord(Expense(random));
}

// A folder of its own, a quiet message script and a full book saved in it once.
struct Fixture {
  Fixture() {
    char pattern[] = "/tmp/carbooks-bench-XXXXXX";
    folder = ::mkdtemp(pattern);
    std::filesystem::current_path(folder);
    platform::testing::SetFailureHandler([](const std::string&) {});
    platform::testing::SkipFlushToDisk(true);
    script = std::make_unique<platform::testing::Script>();
    book = std::make_unique<core::DataFile>("Fendal Registry", 1);
    (void)book->load();  // no file yet: a new book
    Fill(*book, kFullBook);
    core::ComputeRunningTotals(book->records(), core::kExpenseCost, core::kExpenseTotal);
    (void)book->save();
    if (!platform::ReadWholeFile("DATA.dat", bytes)) bytes.clear();
  }
  std::string folder;
  std::unique_ptr<platform::testing::Script> script;
  std::unique_ptr<core::DataFile> book;
  std::string bytes;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_RawRead(benchmark::State& state) {
  Fixture& f = Shared();
  std::vector<char> buffer(2048);
  for (auto _ : state) {
    platform::File file;
    std::size_t total = 0;
    if (!file.open("DATA.dat", platform::OpenMode::Read)) state.SkipWithError("no book to read");
    for (long got; (got = file.read(buffer.data(), buffer.size())) > 0;) total += static_cast<std::size_t>(got);
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(f.bytes.size()));
}

void BM_Load(benchmark::State& state) {
  Fixture& f = Shared();
  core::DataFile book("Fendal Registry", 1);
  for (auto _ : state) {
    // The previous book is released before a load (the Load command does so as a step of its own).
    state.PauseTiming();
    book.releaseRecords();
    state.ResumeTiming();
    (void)book.load();
    benchmark::DoNotOptimize(book.count());
  }
  if (book.count() != kFullBook) state.SkipWithError("the book did not load whole");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(f.bytes.size()));
}

void BM_RawWrite(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    platform::File file;
    bool written = file.open("RAW.dat", platform::OpenMode::Create);
    for (std::size_t at = 0; written && at < f.bytes.size(); at += 2048)
      written = file.write(f.bytes.data() + at, std::min<std::size_t>(2048, f.bytes.size() - at)) > 0;
    written = file.close() == 0 && written && platform::RenameFile("RAW.dat", "RAW2.dat");
    if (!written) state.SkipWithError("the raw write failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(f.bytes.size()));
}

void BM_Save(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) (void)f.book->save();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(f.bytes.size()));
}

// One new entry into a book of n entries, then the running totals over all of them.
void BM_InsertAndTotal(benchmark::State& state) {
  Shared();
  core::DataFile book("Fendal Registry", 1);
  Fill(book, static_cast<int>(state.range(0)) - 1);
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
