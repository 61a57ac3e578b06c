/*
 * Drives the print options dialog, with the controls themselves holding the state until OK. setUp
 * fills them from the report settings, command routes clicks, and applyLayout enforces what the
 * columns or rows layout permits whenever the layout is set. ok() reads the controls back, checks
 * them and only then fills chosen_. The font, grouping and order go straight into the shared
 * report settings instead, so they do not travel with the returned options.
 */
#include "reports/print_options/print_options_dialog.h"

#include "reports/engine/report_messages.h"
#include "reports/engine/report_settings.h"
#include "reports/engine/width_test.h"
#include "reports/print_options/print_options_help.h"
#include "reports/print_options/print_options_templates.h"
#include "reports/print_options/report_template.h"
#include "reports/print_options/template_dialogs.h"

namespace reports {
namespace {

constexpr const char* kNoGroupingChoice = "NONE";

int CheckState(bool on) {
  return on ? platform::kChecked : platform::kUnchecked;
}

}  // namespace

PrintOptionsDialog::PrintOptionsDialog(const ReportLayout& layout, PrintOptionsMode mode)
    : Dialog(PrintOptionsTemplate(layout)),
      layout_(layout),
      mode_(mode),
      chosen_(layout.fieldCount()) {
  ResetReportFont(printer_);
}

void PrintOptionsDialog::setUp() {
  // The states must be set before applyLayout below, because columnsLayout() reads the Rows
  // button.
  setControlStates(TheReportSettings().options);
  if (!printer_.device().canChangeOrientation()) enableControl(printopt::Landscape, false);
  if (mode_ == PrintOptionsMode::Page) {
    for (int id : {printopt::GroupBy, printopt::OrderBy, printopt::PageBreak}) {
      enableControl(id, false);
    }
  } else {
    // The order of adding matters: index 0 is no grouping and index 1 the layout's group field,
    // which showGroupAndOrder and groupFieldChosen both count on.
    addString(printopt::GroupBy, kNoGroupingChoice);
    if (layout_.groupField >= 0) addString(printopt::GroupBy, layout_.groupChoice);
    for (const OrderChoice& order : layout_.orders) addString(printopt::OrderBy, order.text);
    showGroupAndOrder(TheReportSettings().groupField, TheReportSettings().orderField);
  }
  applyLayout(columnsLayout());
}

void PrintOptionsDialog::showGroupAndOrder(int groupField, int orderField) {
  // The test for a negative field matters when the layout has no group field: two equal negative
  // values would otherwise select index 1, an entry that was not added.
  selectIndex(printopt::GroupBy, groupField >= 0 && groupField == layout_.groupField ? 1 : 0);
  // A field that is not among the layout's orders falls back to the first entry.
  int order = 0;
  for (std::size_t i = 0; i < layout_.orders.size(); ++i) {
    if (layout_.orders[i].field == orderField) order = static_cast<int>(i);
  }
  selectIndex(printopt::OrderBy, order);
}

// Columns: the long fields cannot be columns, column titles are always printed and page breaks
// are off. Rows: the long fields come back as the last OK left them, with field names on and page
// breaks off.
void PrintOptionsDialog::applyLayout(bool columns) {
  // These are the options in the report settings, not the current boxes, so switching to columns
  // and back drops unconfirmed changes to the long fields.
  const PrintOptions& confirmed = TheReportSettings().options;
  for (int i = 0; i < layout_.fieldCount(); ++i) {
    if (!layout_.fields[static_cast<std::size_t>(i)].longField) continue;
    const int id = printopt::FirstField + i;
    enableControl(id, !columns);
    setCheck(id, CheckState(!columns && confirmed.isSet(i)));
  }
  setCheck(printopt::FieldNames, platform::kChecked);
  enableControl(printopt::FieldNames, !columns);
  setCheck(printopt::PageBreak, platform::kUnchecked);
  // The mode is tested again here because this line would otherwise enable the box that setUp
  // disabled for page mode.
  enableControl(printopt::PageBreak, !columns && mode_ != PrintOptionsMode::Page);
}

void PrintOptionsDialog::setAllFields(bool on) {
  for (int i = 0; i < layout_.fieldCount(); ++i) {
    // All Fields must not check a long field in columns, as applyLayout has cleared and disabled
    // its box. In rows every field is checked, and No Fields clears them all in either layout.
    const bool keptOff =
        on && columnsLayout() && layout_.fields[static_cast<std::size_t>(i)].longField;
    setCheck(printopt::FirstField + i, CheckState(on && !keptOff));
  }
}

PrintOptions PrintOptionsDialog::controlStates() const {
  PrintOptions options(layout_.fieldCount());
  for (int i = 0; i < options.wordCount(); ++i) {
    // Word i belongs to the control that controlOf(i) names; setControlStates uses the same
    // pairing, so states read here can be shown again. A box in any state but checked gives 0.
    options.setWord(i, check(options.controlOf(i)) == platform::kChecked ? 1 : 0);
  }
  return options;
}

void PrintOptionsDialog::setControlStates(const PrintOptions& options) {
  // Stops at the shorter of the two, so options with more words than this dialog's own touch no
  // control beyond its set.
  for (int i = 0; i < options.wordCount() && i < chosen_.wordCount(); ++i) {
    setCheck(chosen_.controlOf(i), CheckState(options.isSet(i)));
  }
}

int PrintOptionsDialog::groupFieldChosen() const {
  return selectedIndex(printopt::GroupBy) == 1 ? layout_.groupField : kNoGrouping;
}

int PrintOptionsDialog::orderFieldChosen() const {
  const int order = selectedIndex(printopt::OrderBy);
  // Covers a list without a selection, which gives field 0.
  if (order < 0 || order >= static_cast<int>(layout_.orders.size())) return 0;
  return layout_.orders[static_cast<std::size_t>(order)].field;
}

void PrintOptionsDialog::command(int id, int notifyCode) {
  switch (id) {
    case printopt::Columns:
    case printopt::Rows:
      // The base class handles the click first. The layout is then taken from the id, so it does
      // not depend on the button's state.
      Dialog::command(id, notifyCode);
      return applyLayout(id == printopt::Columns);
    case printopt::Portrait:
    case printopt::Landscape:
      // The width test measures the page that will be printed.
      SetOrientation(printer_, id == printopt::Portrait);
      return Dialog::command(id, notifyCode);
    case printopt::AllFields:
    case printopt::NoFields:
      return setAllFields(id == printopt::AllFields);
    case printopt::Fonts:
      ChooseReportFont(printer_, this);
      return;
    case printopt::Save:
      return saveTemplate();
    case printopt::Load:
      return loadTemplate();
    case printopt::Help:
      ShowPrintOptionsHelp(this);
      return;
    case platform::kOk:
      return ok();
    default:
      Dialog::command(id, notifyCode);
  }
}

void PrintOptionsDialog::ok() {
  // Grouping and order are kept at once, also when the checks below keep the dialog open.
  TheReportSettings().groupField = groupFieldChosen();
  TheReportSettings().orderField = orderFieldChosen();
  // The orientation has to be set before WidthTest, which measures against this printer's page
  // width.
  SetOrientation(printer_, check(printopt::Portrait) == platform::kChecked);
  const PrintOptions states = controlStates();
  // Rows need only one printable field, as they have no width to check. For columns WidthTest
  // refuses an empty choice itself, and on success leaves the column list filled for the report.
  if (!columnsLayout()) {
    if (states.printableFields().empty()) {
      RefuseOptions(this, kSelectOneField);
      return;
    }
  } else if (!WidthTest(printer_, layout_, states.printableFields(), this)) {
    return;
  }
  // Reached only when the checks have passed, so a refused OK leaves chosen_ as it was.
  chosen_ = states;
  end(platform::kOk);
}

void PrintOptionsDialog::saveTemplate() {
  const std::optional<std::string> name = AskTemplateName(this);
  if (!name) return;
  // Takes the controls as they stand, without the checks of ok(): a template may hold no field at
  // all, or columns too wide for the page.
  SaveReportTemplate(this, ReportTemplate(*name, controlStates(), groupFieldChosen(),
                                          orderFieldChosen(), TheReportSettings().font));
}

void PrintOptionsDialog::loadTemplate() {
  const std::unique_ptr<ReportTemplate> chosen = ChooseReportTemplate(this);
  if (chosen) applyTemplate(*chosen);
}

// In this order: the control states, the lists, the font, the orientation, the layout, and last
// the two boxes that the layout has just reset.
void PrintOptionsDialog::applyTemplate(const ReportTemplate& chosen) {
  const PrintOptions& options = chosen.options;
  setControlStates(options);
  // In page mode the two lists were never filled, so there is nothing to select.
  if (mode_ != PrintOptionsMode::Page) showGroupAndOrder(chosen.groupField, chosen.orderField);
  TheReportSettings().font = chosen.font;
  // The template stores landscape as an option word, while SetOrientation is given true for
  // portrait.
  SetOrientation(printer_, !options.isSet(options.landscapeWord()));
  applyLayout(!options.isSet(options.rowsWord()));
  setCheck(printopt::FieldNames, CheckState(options.isSet(options.fieldNamesWord())));
  setCheck(printopt::PageBreak, CheckState(options.isSet(options.pageBreakWord())));
}

// The result is copied out of the dialog before it is destroyed. Storing the options is left to
// the caller, as nothing here writes them to the report settings.
std::optional<PrintOptions> RunPrintOptions(platform::Window* owner, PrintOptionsMode mode) {
  PrintOptionsDialog dialog(TheReportSettings().layout, mode);
  if (dialog.runModal(owner) != platform::kOk) return std::nullopt;
  return dialog.chosen();
}

}  // namespace reports
