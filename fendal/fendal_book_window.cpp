/*
 * Adapts the general book window to the expense book, from set-up through commands to the closing
 * saves. The window owns the options block that is loaded at set-up, edited by the options dialog,
 * read by the record pages and written back at closing. Pages, popups, printing and totals work on
 * the data file's records through functions shared with the rest of the program.
 */
#include "fendal/fendal_book_window.h"

#include "aids/about_dialog.h"
#include "aids/category_list.h"
#include "aids/color_scheme.h"
#include "aids/display_filter.h"
#include "core/expense_record.h"
#include "fendal/book_dialog.h"
#include "fendal/expense_options_dialog.h"
#include "fendal/expense_record_page.h"
#include "fendal/expense_report_layout.h"
#include "fendal/expense_summary.h"
#include "fendal/print_commands.h"
#include "fendal/record_popup.h"
#include "platform/os/file.h"
#include "reports/engine/report_settings.h"

namespace fendal {
namespace {

// The expense book's guide, opened at its contents by "&Help".
constexpr const char* kHelpFile = "fendal.html";

}  // namespace

// Members are built in declaration order, so summary_ receives this window after its base is ready
// but before options_ exists. The constructor of summary_ must therefore not ask for the options.
FendalBookWindow::FendalBookWindow(std::string title)
    : core::BookWindow(BookDialogTemplate(), std::move(title), kHelpFile,
                       aids::FilterBook::Expense),
      summary_(*this, ExpenseSummary()) {}

FendalBookWindow::~FendalBookWindow() = default;

std::unique_ptr<core::TocPage> FendalBookWindow::createTableOfContents() {
  return createTocPage(ExpenseTocLayout());
}

std::unique_ptr<core::DataFile> FendalBookWindow::setUpBook() {
  // The fields per button come from the table of contents, which must already exist when this
  // runs.
  auto dataFile = std::make_unique<core::DataFile>(kBookKind, tableOfContents().fieldsPerButton());
  dataFile->attachHiddenList(aids::ProgramHiddenList());
  // The key is the entry date; ties keep the order of entry.
  core::BookSortKey() = {0, 0};
  reports::StartReports(ExpenseReportLayout());
  aids::LoadCategories();
  return dataFile;
}

void FendalBookWindow::remainingSetUp() {
  // The result is ignored on purpose: when the file is missing or short, options_ keeps its
  // built-in COM2 and year/month/day, and the current date format stays as it was.
  LoadExpenseOptions(kOptionsFile, options_);
}

void FendalBookWindow::closingSteps() {
  // The settings files reach the disk together (their folder is flushed once); every failure
  // is silent.
  platform::DurableTogether settings;
  aids::SaveColorScheme(kColorFile);
  // Every entry goes back into the book before anything is written.
  aids::RestoreHiddenEntries(dataFile().records());
  aids::SaveCategories();
  SaveExpenseOptions(kOptionsFile, options_);
  (void)settings.finish();
}

platform::DialogTemplate FendalBookWindow::aboutTemplate() const {
  return aids::AboutDialogTemplate("Fendal", "The book of your car's expenses.");
}

void FendalBookWindow::command(int id, int notifyCode) {
  switch (id) {
    case kOptionsCommand:
      // The dialog changes options_ in place, and the changes it returns tell followOptions what
      // to act on.
      return followOptions(RunExpenseOptionsDialog(this, options_));
    case kFiltersCommand:
      return filters();
    case kSummaryCommand:
      return summary_.open(dataFile().records());
    default:
      core::BookWindow::command(id, notifyCode);
  }
}

std::unique_ptr<core::DetailSpread> FendalBookWindow::createDetailSpread(int index) {
  // The page keeps a reference to options_, so it must be gone before this window's members are
  // destroyed.
  return std::make_unique<ExpenseRecordPage>(dataFile(), index, options_);
}

platform::PopupMenu FendalBookWindow::recordPopup(const core::BookRecord& record) const {
  return RecordPopup(record, dateFormat());
}

void FendalBookWindow::printEntries(const core::BookRecord* only) {
  PrintExpenseBook(this, dataFile().records(), only);
}

void FendalBookWindow::recomputeTotals() {
  RecomputeRunningTotals(dataFile().records());
}

}  // namespace fendal
