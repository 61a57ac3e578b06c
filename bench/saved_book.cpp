/*
 * Builds one book of repeatable random records in a fresh temporary folder, saves it there as
 * DATA.dat and keeps the file's bytes for the measurements. The constructor changes the process's
 * current directory and the measurements open their files by relative name, so they must run while
 * that folder is current.
 */
#include "bench/saved_book.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "bench/baselines.h"
#include "platform/os/file.h"
#include "platform/testing/file_faults.h"

namespace bench {
namespace {

// Raw and book runs both count the saved file's size per iteration, so their throughputs compare
// directly.
void SetBytes(benchmark::State& state, const SavedBook& saved) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(saved.bytes.size()));
}

}  // namespace

std::string RandomText(std::mt19937& random, int shortest, int longest) {
  std::uniform_int_distribution<int> length(shortest, longest), letter('a', 'z');
  std::string text(static_cast<std::size_t>(length(random)), ' ');
  for (char& c : text) c = static_cast<char>(letter(random));
  return text;
}

std::string RandomDate(std::mt19937& random) {
  char date[16];
  // Days stop at 28, so the date exists in every month, February included.
  std::snprintf(date, sizeof date, "%04d/%02d/%02d", 1990 + static_cast<int>(random() % 30),
                1 + static_cast<int>(random() % 12), 1 + static_cast<int>(random() % 28));
  return date;
}

void FillWith(core::DataFile& book, MakeRecord make, int entries) {
  // The fixed seed restarts the sequence on each call, so runs work on the same records.
  std::mt19937 random(1994);
  for (int i = 0; i < entries; ++i) book.addRecord(make(random));
}

SavedBook::SavedBook(std::string kind, MakeRecord make, int count, ComputeTotals totals)
    : bookKind(std::move(kind)), entries(count) {
  char pattern[] = "/tmp/carbooks-bench-XXXXXX";
  // mkdtemp replaces the X's in place, so the pattern must be a writable array.
  folder = ::mkdtemp(pattern);
  std::filesystem::current_path(folder);
  platform::testing::SetFailureHandler([](const std::string&) {});
  platform::testing::SkipFlushToDisk(true);
  script = std::make_unique<platform::testing::Script>();
  book = std::make_unique<core::DataFile>(bookKind, 1);
  (void)book->load();  // no file yet: a new book
  FillWith(*book, make, entries);
  // Totals need all the records in place and must come before the save, or the file would lack
  // them.
  totals(book->records());
  (void)book->save();
  if (!platform::ReadWholeFile("DATA.dat", bytes)) bytes.clear();
}

void MeasureRawRead(benchmark::State& state, const SavedBook& saved) {
  for (auto _ : state) benchmark::DoNotOptimize(RawRead("DATA.dat"));
  SetBytes(state, saved);
}

void MeasureLoad(benchmark::State& state, const SavedBook& saved) {
  core::DataFile book(saved.bookKind, 1);
  for (auto _ : state) {
    // The previous book is released before a load (the Load command does so as a step of its own).
    state.PauseTiming();
    book.releaseRecords();
    state.ResumeTiming();
    (void)book.load();
    benchmark::DoNotOptimize(book.count());
  }
  // Checked once after the loop, so it judges the last load and costs no measured time.
  if (book.count() != saved.entries) state.SkipWithError("the book did not load whole");
  SetBytes(state, saved);
}

void MeasureRawWrite(benchmark::State& state, const SavedBook& saved) {
  // Names of their own keep DATA.dat intact for the read and load measurements.
  for (auto _ : state) RawWrite("RAW.dat", saved.bytes, "RAW2.dat");
  SetBytes(state, saved);
}

void MeasureSave(benchmark::State& state, SavedBook& saved) {
  for (auto _ : state) (void)saved.book->save();
  SetBytes(state, saved);
}

}  // namespace bench
