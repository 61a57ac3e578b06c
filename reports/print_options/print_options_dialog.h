#pragma once
// "PRINT OPTIONS" (PRINT_OPT): which fields are printed, the layout in columns or in rows, field
// names, page breaks, orientation, grouping and order, the report font, and report templates. It
// works on its own copy of the print options and its own printer; OK hands the copy back.
#include <optional>

#include "platform/ui/dialog.h"
#include "reports/engine/print_options.h"
#include "reports/engine/report_layout.h"
#include "reports/engine/report_printer.h"

namespace reports {

class ReportTemplate;

enum class PrintOptionsMode { Book, Page };

class PrintOptionsDialog : public platform::Dialog {
 public:
  // Resets the report font to the default (a font chosen earlier lasts until this opening).
  PrintOptionsDialog(const ReportLayout& layout, PrintOptionsMode mode);

  // The control states as they stood at OK (14 words in the expense book).
  const PrintOptions& chosen() const { return chosen_; }

  void setUp() override;
  void command(int id, int notifyCode) override;

 private:
  bool columnsLayout() const { return check(printopt::Rows) != platform::kChecked; }
  void applyLayout(bool columns);
  void setAllFields(bool on);
  PrintOptions controlStates() const;
  void setControlStates(const PrintOptions& options);
  int groupFieldChosen() const;
  int orderFieldChosen() const;
  void showGroupAndOrder(int groupField, int orderField);
  void ok();
  void saveTemplate();
  void loadTemplate();
  void applyTemplate(const ReportTemplate& chosen);

  ReportLayout layout_;
  PrintOptionsMode mode_;
  ReportPrinter printer_;
  PrintOptions chosen_;
};

// Runs the dialog; the chosen options, or none on Cancel.
std::optional<PrintOptions> RunPrintOptions(platform::Window* owner, PrintOptionsMode mode);

}  // namespace reports
