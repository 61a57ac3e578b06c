/*
 * Builds and prints a report from field texts the caller already has. PrintPage asks for the print
 * options, adopts them into the global settings and only then builds, because BuildPageReport
 * reads them from there and not from a parameter. The result is a table with a single row or a
 * text report with the lines of one field after another.
 */
#include "reports/book_report/page_report.h"

#include "reports/book_report/book_report.h"
#include "reports/book_report/field_lines.h"
#include "reports/engine/output_report.h"
#include "reports/engine/report_settings.h"
#include "reports/engine/table_report.h"
#include "reports/engine/text_report.h"
#include "reports/print_options/print_options_dialog.h"

namespace reports {
namespace {

// A field number past the end of `texts` reads as empty, so a short list still yields a blank line
// or cell for that field. `j` must not be negative.
std::string TextOf(const std::vector<std::string>& texts, int j) {
  return j < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(j)] : std::string();
}

}  // namespace

std::unique_ptr<Report> BuildPageReport(const std::vector<std::string>& texts,
                                        ReportPrinter& printer) {
  const ReportSettings& settings = TheReportSettings();
  const PrintOptions& options = settings.options;
  if (!options.isSet(options.rowsWord())) {
    auto table = std::make_unique<TableReport>(kBookReportTitle);
    ReportRow row;
    for (int j : settings.printableFields) {
      const std::string text = TextOf(texts, j);
      row.push_back(text.empty() ? kEmptyFieldLine : text);
    }
    table->rows().push_back(std::move(row));
    return table;
  }
  auto report = std::make_unique<TextReport>(kBookReportTitle);
  const TextMeter meter(printer.measuringWithReportFont());
  // `lines` keeps a reference to `meter`, so the meter has to outlive it.
  const FieldLines lines{meter, printer.pageWidth(), options.isSet(options.fieldNamesWord()), ""};
  for (int j : settings.printableFields) {
    AddFieldLines(report->currentBlock(), lines,
                  settings.layout.fields[static_cast<std::size_t>(j)].reportName, TextOf(texts, j));
  }
  return report;
}

void PrintPage(platform::Window* owner, const std::vector<std::string>& texts) {
  const std::optional<PrintOptions> chosen = RunPrintOptions(owner, PrintOptionsMode::Page);
  if (!chosen) return;
  AdoptPrintOptions(*chosen);
  ReportPrinter printer;
  const std::unique_ptr<Report> report = BuildPageReport(texts, printer);
  OutputReport(*report, printer, owner);
}

}  // namespace reports
