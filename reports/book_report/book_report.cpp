#include "reports/book_report/book_report.h"

#include <optional>

#include "reports/book_report/field_lines.h"
#include "reports/book_report/print_list.h"
#include "reports/engine/line_style.h"
#include "reports/engine/output_report.h"
#include "reports/engine/report_settings.h"
#include "reports/engine/table_report.h"
#include "reports/engine/text_report.h"
#include "reports/print_options/print_options_dialog.h"

namespace reports {
namespace {

constexpr const char* kGroupIndent = "   ";
// The first group collects the entries without a group text.
constexpr const char* kNoGroup = " ";

class BookReportBuilder {
 public:
  BookReportBuilder(const BookSource& source, ReportPrinter& printer)
      : source_(source),
        settings_(TheReportSettings()),
        columns_(!settings_.options.isSet(settings_.options.rowsWord())),
        grouped_(settings_.groupField >= 0),
        meter_(printer.measuringWithReportFont()),
        lines_{meter_, printer.pageWidth(),
               settings_.options.isSet(settings_.options.fieldNamesWord()),
               grouped_ ? kGroupIndent : ""},
        list_(MakePrintList(source.records, settings_.groupField, settings_.orderField)) {
    if (columns_) {
      table_ = std::make_unique<TableReport>(kBookReportTitle);
    } else {
      text_ = std::make_unique<TextReport>(kBookReportTitle);
    }
  }

  // The lines or rows go to `out` as each entry is laid out, so that the report is never held
  // whole. A table's header line comes first, and its column list is released after it, as
  // after a table written whole.
  bool write(TextOutput& out) {
    TextFormWriter writer(out);
    stream_ = &writer;
    std::optional<TableTextForm> form;
    if (columns_) tableForm_ = &form.emplace(writer, settings_.columns);
    const std::unique_ptr<Report> report = build();
    if (columns_) report->endPrinting();
    return writer.finish();
  }

  std::unique_ptr<Report> build() {
    if (grouped_) {
      addGroups();
    } else {
      for (const core::BookRecord* entry : list_) {
        if (inRange(*entry)) addEntry(*entry);
      }
    }
    if (columns_) return std::move(table_);
    return std::move(text_);
  }

 private:
  std::size_t size() const {
    return columns_ ? table_->rows().size() : text_->currentBlock().size();
  }
  void truncate(std::size_t n) {
    if (columns_) {
      table_->rows().resize(n);
    } else {
      text_->currentBlock().truncate(n);
    }
  }

  void addGroups() {
    std::vector<std::string> groups{kNoGroup};
    groups.insert(groups.end(), source_.groups.begin(), source_.groups.end());
    for (std::size_t g = 0; g < groups.size(); ++g) {
      const std::size_t before = size();
      addHeading(g == 0 ? std::string(kEmptyGroupHeading)
                        : std::string(1, kBoldUnderlined) + groups[g]);
      bool any = false;
      for (const core::BookRecord* entry : list_) {
        if (!inRange(*entry) || !inGroup(*entry, g == 0 ? std::string() : groups[g])) continue;
        addEntry(*entry);
        any = true;
      }
      // An empty group leaves nothing.
      if (!any) truncate(before);
    }
  }

  // Every entry of the list, or the single entry selected.
  bool inRange(const core::BookRecord& entry) const {
    return source_.only == nullptr || &entry == source_.only;
  }

  bool inGroup(const core::BookRecord& entry, const std::string& group) const {
    const std::string_view text = entry.text(settings_.groupField);
    return group.empty() ? text.empty() : core::CompareFieldTexts(text, group) == 0;
  }

  void addHeading(const std::string& heading) {
    if (columns_) {
      table_->rows().push_back({kNoGroup});
    } else {
      text_->currentBlock().push_back(heading);
    }
  }

  // The field as printed: the date in its display form, the others as they stand.
  // The texts are read where they lie in the book, which is not taken apart for its report.
  std::string_view fieldText(const core::BookRecord& entry, int j) {
    if (j != 0) return entry.text(j);
    date_.assign(entry.text(j));
    core::StorageToDisplay(date_, source_.dateFormat);
    return date_;
  }

  void addEntry(const core::BookRecord& entry) {
    if (columns_) return addRow(entry);
    if (stream_) {
      // The group's heading that waited for this entry goes first; the entry is written as it is
      // laid out.
      sendLines();
      TextFormLines out(*stream_);
      addFields(out, entry);
      return;
    }
    if (text_->currentBlock().size() > kBlockLineLimit) text_->startBlock();
    addFields(text_->currentBlock(), entry);
  }

  template <typename Lines>
  void addFields(Lines& out, const core::BookRecord& entry) {
    for (int j : settings_.printableFields) {
      if (j == settings_.groupField) continue;
      AddFieldLines(out, lines_, settings_.layout.fields[static_cast<std::size_t>(j)].reportName,
                    fieldText(entry, j));
    }
    out.push_back(kEmptyFieldLine);
    if (settings_.pageBreak) out.push_back(std::string_view(&kFormFeed, 1));
  }

  // The lines or rows laid out so far (a group's heading) go to the text form and leave the
  // report. A group's heading waits there for its first entry.
  void sendLines() {
    ReportBlock& block = text_->currentBlock();
    for (std::string_view line : block) stream_->line(line);
    block.clear();
  }
  void sendRows() {
    for (const ReportRow& row : table_->rows()) tableForm_->row(row);
    table_->rows().clear();
  }

  void addRow(const core::BookRecord& entry) {
    ReportRow row;
    for (int j : settings_.printableFields) {
      const std::string_view text = fieldText(entry, j);
      row.emplace_back(text.empty() ? kEmptyFieldLine : text);
    }
    table_->rows().push_back(std::move(row));
    if (tableForm_) sendRows();
  }

  const BookSource& source_;
  const ReportSettings& settings_;
  bool columns_;
  bool grouped_;
  TextMeter meter_;
  FieldLines lines_;
  PrintList list_;
  std::unique_ptr<TextReport> text_;
  std::unique_ptr<TableReport> table_;
  std::string date_;
  TextFormWriter* stream_ = nullptr;
  TableTextForm* tableForm_ = nullptr;
};

}  // namespace

std::unique_ptr<Report> BuildBookReport(const BookSource& source, ReportPrinter& printer) {
  return BookReportBuilder(source, printer).build();
}

bool WriteBookReport(const BookSource& source, ReportPrinter& printer, TextOutput& out) {
  return BookReportBuilder(source, printer).write(out);
}

void PrintBook(platform::Window* owner, const BookSource& source) {
  const std::optional<PrintOptions> chosen = RunPrintOptions(owner, PrintOptionsMode::Book);
  if (!chosen) return;
  AdoptPrintOptions(*chosen);
  ReportSettings& settings = TheReportSettings();
  settings.pageBreak = chosen->isSet(chosen->pageBreakWord());
  settings.portrait = chosen->isSet(chosen->portraitWord());
  ReportPrinter printer;
  const std::unique_ptr<Report> report = BuildBookReport(source, printer);
  OutputReport(*report, printer, owner);
}

}  // namespace reports
