#include "fendal/fendal_book_window.h"

#include "aids/category_list.h"
#include "aids/color_scheme.h"
#include "aids/display_filter.h"
#include "aids/filters_dialog.h"
#include "aids/help_dialog.h"
#include "aids/options.h"
#include "aids/options_dialog.h"
#include "aids/spine_bitmap.h"
#include "aids/summary_button.h"
#include "core/expense_record.h"
#include "fendal/about_dialog.h"
#include "fendal/book_dialog.h"
#include "fendal/expense_record_page.h"
#include "fendal/expense_summary.h"
#include "fendal/record_popup.h"
#include "fendal/toc_summary_button.h"
#include "platform/help_viewer.h"
#include "platform/message_box.h"

namespace fendal {
namespace {

// The command buttons of the table of contents; each shows its own help on a right click.
namespace command = core::command;
constexpr int kCommandButtons[] = {
    command::Exit,   command::Help,   command::About,  command::Search, command::PageDown,
    command::PageUp, command::First,  command::Last,   command::New,    command::Load,
    kPrintCommand,   kFiltersCommand, kSummaryCommand, kOptionsCommand};

// The expense book's guide, opened at its contents by "&Help".
constexpr const char* kHelpFile = "fendal.html";

}  // namespace

FendalBookWindow::FendalBookWindow(std::string title)
    : core::BookWindow(BookDialogTemplate(), std::move(title)) {}

FendalBookWindow::~FendalBookWindow() = default;

std::unique_ptr<core::TocPage> FendalBookWindow::createTableOfContents() {
  // The buttons' font exists before the buttons.
  summaryFont_ = aids::CreateSharedSummaryFont();
  auto toc =
      std::make_unique<core::TocPage>(*this, core::ExpenseTocLayout(), TocSummaryButton::Attach);
  for (int id : kCommandButtons) setHelpNumber(id, id);
  return toc;
}

std::unique_ptr<core::DataFile> FendalBookWindow::setUpBook() {
  auto dataFile = std::make_unique<core::DataFile>(kBookKind, tableOfContents().fieldsPerButton());
  // The key is the entry date; ties keep the order of entry.
  core::BookSortKey() = {0, 0};
  aids::LoadCategories();
  return dataFile;
}

void FendalBookWindow::remainingSetUp() {
  aids::LoadOptions(kOptionsFile);
}

void FendalBookWindow::closingSteps() {
  aids::SaveColorScheme(kColorFile);
  // Every entry goes back into the book before anything is written.
  aids::RestoreHiddenEntries(dataFile().records());
  aids::SaveCategories();
  aids::SaveOptions(kOptionsFile);
}

core::TocColours FendalBookWindow::tocColours() const {
  const aids::ColorScheme& scheme = aids::TheColorScheme();
  return {scheme.color(aids::kTocWindowBackground), scheme.color(aids::kTocPages),
          scheme.color(aids::kTocToolBar),          scheme.color(aids::kTocLabelsText),
          scheme.color(aids::kTocLabelsBackground), scheme.color(aids::kTocButtonText),
          scheme.color(aids::kTocButtonBackground)};
}

core::DateFormat FendalBookWindow::dateFormat() const {
  return aids::CurrentDateFormat();
}

void FendalBookWindow::showHelp(int number) {
  aids::ShowHelp(this, number);
}

void FendalBookWindow::help() {
  platform::OpenHelp(this, kHelpFile);
}

platform::DialogTemplate FendalBookWindow::aboutTemplate() const {
  return AboutDialogTemplate();
}

void FendalBookWindow::attachSpine(platform::Size size) {
  attach(core::kSpine, std::make_unique<aids::SpineBitmap>(size));
}

void FendalBookWindow::command(int id, int notifyCode) {
  switch (id) {
    case kOptionsCommand:
      options();
      return;
    case kFiltersCommand:
      filters();
      return;
    case kSummaryCommand:
      summary_ = std::make_unique<reports::SummaryWindow>(*this, dataFile().records(), ExpenseSummary());
      summary_->open();
      return;
    default:
      core::BookWindow::command(id, notifyCode);
  }
}

std::unique_ptr<core::DetailSpread> FendalBookWindow::createDetailSpread(int index) {
  return std::make_unique<ExpenseRecordPage>(dataFile(), index);
}

void FendalBookWindow::beforeLoad() {
  aids::ResetFilterForNewBook(dataFile().records());
}

void FendalBookWindow::filters() {
  if (!aids::EditFilters(this, dataFile().records())) return;
  setFirstIndex(0);
  showTableOfContents();
}

void FendalBookWindow::options() {
  const aids::OptionsChanges changes = aids::RunOptionsDialog(this);
  if (changes.colors) applyTocColours(tocColours());
  if (changes.dateFormat) {
    setFirstIndex(0);
    showTableOfContents();
  }
}

void FendalBookWindow::summaryPopup(platform::Point screen) {
  const int button = tableOfContents().buttonIndex(aids::SummaryButton::lastPopupButtonId());
  if (button < 0) return;
  const int index = firstIndex() + button;
  // An empty button has no popup.
  if (index >= dataFile().count()) return;
  const platform::PopupMenu menu = RecordPopup(dataFile().recordAt(index), dateFormat());
  switch (menu.track(this, screen)) {
    case kDeleteRecord:
      deleteRecord(index);
      break;
    case kPopupHelp:
      showHelp(aids::SummaryButton::kHelpNumber);
      break;
    default:
      break;
  }
}

void FendalBookWindow::deleteRecord(int index) {
  if (platform::MessageBox(this, "Are you sure that you want to Delete the item?", "CONFIRM",
                           platform::Icon::Question,
                           platform::Buttons::YesNo) != platform::Answer::Yes) {
    return;
  }
  // The only entry of the last spread takes the table of contents back one spread.
  const int spread = tableOfContents().recordsPerSpread();
  if (index == firstIndex() && index == dataFile().count() - 1 && firstIndex() != 0) {
    setFirstIndex(firstIndex() - spread);
  }
  dataFile().removeAndDestroy(index);
  RecomputeRunningTotals(dataFile().records());
  showTableOfContents();
}

}  // namespace fendal
