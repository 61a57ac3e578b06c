// Reports of a whole book: built and written as a text file beside the raw write of the same
// bytes; word wrapping of 1 KB and 4 KB fields (the cost must grow linearly); and printing a
// 100-page report to PDF beside the printing layer drawing as many plain lines itself.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "core/expense_record.h"
#include "core/record_collection.h"
#include "core/running_total.h"
#include "fendal/expense_report_layout.h"
#include "platform/os/file.h"
#include "platform/testing/print_testing.h"
#include "platform/ui/application.h"
#include "reports/book_report/add_wrapped.h"
#include "reports/book_report/book_report.h"
#include "reports/engine/print_report.h"
#include "reports/engine/report_file.h"
#include "reports/engine/report_settings.h"
#include "reports/engine/text_report.h"

namespace {

constexpr int kFullBook = 16380;
// Both printing benchmarks and their pages/s counters use this number, so their results stay
// comparable.
constexpr int kPrintedPages = 100;

bool InFreshFolder() {
  // The last argument 0 keeps a platform that the caller has already set.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // mkdtemp writes the final name over the X's, so this must be a writable array and the function
  // may run only once.
  static char folder[] = "/tmp/report_bench_XXXXXX";
  return mkdtemp(folder) != nullptr && chdir(folder) == 0;
}

// The statics are set up once, in this order: the folder and the Qt platform first, because the
// application reads the platform when it is built, then the application, then the test printer and
// the reports. Every benchmark calls this before it touches a printer.
platform::Application& App() {
  static const bool moved = InFreshFolder();
  if (!moved) std::abort();
  static platform::Application app("ReportBench");
  static const bool started = [] {
    platform::testing::UseTestPrinter({"printout.pdf"});
    reports::StartReports(fendal::ExpenseReportLayout());
    return true;
  }();
  (void)started;
  return app;
}

// `bytes` bytes of ordinary text.
std::string Prose(std::size_t bytes) {
  static const char* kWords[] = {"changed", "the",    "oil",   "filter",   "and",
                                 "checked", "brakes", "tyres", "replaced", "at",
                                 "garage",  "front",  "left"};
  std::string text;
  for (std::size_t i = 0; text.size() < bytes; ++i) {
    // The 13 must match the number of words in kWords.
    text += kWords[i % 13];
    text += ' ';
  }
  // The loop adds whole words and may overshoot, so the last word can be cut: for 10 bytes,
  // "changed the " has 12 and becomes "changed th".
  text.resize(bytes);
  return text;
}

// The book is built on the first call and shared by reference afterwards, so a benchmark that must
// not time the building calls this before its loop.
core::RecordCollection& FullBook() {
  static core::RecordCollection book = [] {
    core::RecordCollection records;
    const std::string description = Prose(600);
    for (int i = 0; i < kFullBook; ++i) {
      auto record = std::make_unique<core::BookRecord>(core::kExpenseFieldCount);
      char date[11];
      // Days stop at 28, so every date exists in its month; entry 29 gets 2019/06/02. The ten
      // characters and the closing null just fill `date`.
      std::snprintf(date, sizeof date, "%04d/%02d/%02d", 1990 + i % 30, 1 + i % 12, 1 + i % 28);
      for (const std::string& f :
           {std::string(date), std::string("Service at the garage"), description,
            std::string("Fuel"), std::string("35.50"), std::string(), std::string("123,456.00"),
            std::string("Main Street 12, Springfield"), std::string("555-1234")}) {
        record->appendField(f);
      }
      records.addRecord(std::move(record), core::kExpenseFieldCount);
    }
    // The totals run over the whole collection, so they are computed once every record is in.
    core::ComputeRunningTotals(records, core::kExpenseCost, core::kExpenseTotal);
    return records;
  }();
  return book;
}

// Uses the same book, date format and font reset as BM_WholeBookReportToTextFile, so that the raw
// write is a baseline for that report.
std::string BookReportText() {
  reports::ReportPrinter printer;
  reports::ResetReportFont(printer);
  reports::BookSource source{FullBook(), core::DateFormat::YearMonthDay, {}};
  return reports::BuildBookReport(source, printer)->textForm();
}

void BM_RawWriteOfTheReportBytes(benchmark::State& state) {
  App();
  const std::string bytes = BookReportText();
  for (auto _ : state) {
    platform::File file;
    // A short write or a failing close counts as a failure too. SkipWithError does not leave the
    // loop by itself, hence the break.
    if (!file.open("raw.txt", platform::OpenMode::Create) ||
        file.write(bytes.data(), bytes.size()) != static_cast<long>(bytes.size()) ||
        file.close() != 0) {
      state.SkipWithError("the raw write failed");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_RawWriteOfTheReportBytes)->Unit(benchmark::kMillisecond);

void BM_WholeBookReportToTextFile(benchmark::State& state) {
  App();
  // Builds the shared book outside the timed loop.
  FullBook();
  reports::ReportPrinter printer;
  reports::ResetReportFont(printer);
  for (auto _ : state) {
    reports::BookSource source{FullBook(), core::DateFormat::YearMonthDay, {}};
    // Building the report is inside the loop, so the time covers the layout as well as the
    // writing.
    auto report = reports::BuildBookReport(source, printer);
    reports::WriteReportFile(*report, "report.txt", nullptr);
  }
}
BENCHMARK(BM_WholeBookReportToTextFile)->Unit(benchmark::kMillisecond);

// `text` must be range(0) bytes long, because that number is what the complexity fit takes as n.
void Wrap(benchmark::State& state, const std::string& text) {
  App();
  reports::ReportPrinter printer;
  reports::ResetReportFont(printer);
  const reports::TextMeter meter(printer.measuringWithReportFont());
  for (auto _ : state) {
    // A new block for each iteration keeps the wrapped lines from piling up.
    reports::ReportBlock block;
    reports::AddWrapped(block, text, 3, meter, printer.pageWidth());
    benchmark::DoNotOptimize(block);
  }
  state.SetComplexityN(state.range(0));
}

void BM_WrapField(benchmark::State& state) {
  Wrap(state, Prose(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_WrapField)->Arg(1024)->Arg(4096)->Complexity();

// A field that is one word after a short one: broken by characters on every line.
void BM_WrapOneLongWord(benchmark::State& state) {
  // The 2 makes room for "a ", so 1024 gives 1022 x's and 1024 bytes in all. A range below 2 would
  // wrap around in the unsigned subtraction.
  Wrap(state, "a " + std::string(static_cast<std::size_t>(state.range(0)) - 2, 'x'));
}
BENCHMARK(BM_WrapOneLongWord)->Arg(1024)->Arg(4096)->Complexity();

// A report of exactly kPrintedPages pages of one-line entries.
void BM_PrintReportToPdf(benchmark::State& state) {
  App();
  reports::ReportPrinter printer;
  reports::ResetReportFont(printer);
  int lines = 0;
  for (auto _ : state) {
    reports::TextReport report("Printing Data");
    report.measure(printer.measuringWithReportFont(), printer.pageHeight());
    // Follows measure(), which is given the font and page height that decide how many lines fit:
    // at 60 lines a page this makes 6000.
    lines = kPrintedPages * report.linesPerPage();
    for (int i = 0; i < lines; ++i) {
      // The literal is split after \x12 because a hex escape takes in every hex digit that
      // follows, and the D and e of "Description" are hex digits.
      report.currentBlock().push_back(i % 2 ? "   Changed the oil filter"
                                            : "\x12"
                                              "Description");
    }
    reports::PrintReport(report, printer, nullptr);
  }
  // The rate multiplies the pages by the iterations and divides by the time: 10 iterations in 2
  // seconds give 500 pages/s.
  state.counters["pages/s"] =
      benchmark::Counter(kPrintedPages, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["lines"] = lines;
}
BENCHMARK(BM_PrintReportToPdf)->Unit(benchmark::kMillisecond);

// The printing layer alone: the same pages and lines drawn in one font.
void BM_PrintingLayerPlainLines(benchmark::State& state) {
  App();
  reports::ReportPrinter printer;
  reports::ResetReportFont(printer);
  // This report is never printed; it only supplies the lines per page and the line height, so the
  // plain pages hold as many lines as those of BM_PrintReportToPdf.
  reports::TextReport measured("Printing Data");
  measured.measure(printer.measuringWithReportFont(), printer.pageHeight());
  const int perPage = measured.linesPerPage();
  const int height = measured.lineHeight();
  // Taken after ResetReportFont, so that the plain lines use the font set by that reset.
  const platform::Font font(reports::ReportFontRequest(reports::TheReportSettings().font));
  for (auto _ : state) {
    platform::RunPrintJob(
        printer.device(), "Plain", nullptr, kPrintedPages, [&](platform::DrawingContext& dc, int) {
          dc.setFont(font);
          for (int k = 0; k < perPage; ++k) {
            dc.text({0, k * height}, k % 2 ? "   Changed the oil filter" : "Description");
          }
        });
  }
  state.counters["pages/s"] =
      benchmark::Counter(kPrintedPages, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PrintingLayerPlainLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
