// The book window's parts that stand on the entry aids: the table of contents' summary buttons
// and colours, help, the spine, the filters, the options followed, printing and the popup menu of
// a summary button.
#include "aids/color_scheme.h"
#include "aids/date_format.h"
#include "aids/display_filter.h"
#include "aids/filters_dialog.h"
#include "aids/help_description.h"
#include "aids/help_dialog.h"
#include "aids/options_dialog.h"
#include "aids/spine_bitmap.h"
#include "aids/summary_button.h"
#include "aids/toc_summary_button.h"
#include "book/book_window.h"
#include "book/record_popup_commands.h"
#include "book/toc_page.h"
#include "platform/ui/help_viewer.h"
#include "platform/ui/message_box.h"

namespace core {
namespace {

// The command buttons of the table of contents; each shows its own help on a right click.
constexpr int kCommandButtons[] = {
    command::Exit,   command::Help,    command::About,   command::Search, command::PageDown,
    command::PageUp, command::First,   command::Last,    command::New,    command::Load,
    command::Print,  command::Filters, command::Summary, command::Options};

}  // namespace

std::unique_ptr<TocPage> BookWindow::createTocPage(std::vector<TocColumn> layout) {
  // The buttons' font exists before the buttons.
  summaryFont_ = aids::CreateSharedSummaryFont();
  auto toc = std::make_unique<TocPage>(*this, std::move(layout), aids::TocSummaryButton::Attach);
  for (int id : kCommandButtons) {
    setHelpNumber(id, id);
    aids::DescribeByHelp(*this, id, id);
  }
  return toc;
}

TocColours BookWindow::tocColours() const {
  const aids::ColorScheme& scheme = aids::TheColorScheme();
  return {scheme.color(aids::kTocWindowBackground), scheme.color(aids::kTocPages),
          scheme.color(aids::kTocToolBar),          scheme.color(aids::kTocLabelsText),
          scheme.color(aids::kTocLabelsBackground), scheme.color(aids::kTocButtonText),
          scheme.color(aids::kTocButtonBackground)};
}

DateFormat BookWindow::dateFormat() const {
  return aids::CurrentDateFormat();
}

void BookWindow::showHelp(int number) {
  aids::ShowHelp(this, number);
}

void BookWindow::help() {
  platform::OpenHelp(this, helpFile_);
}

void BookWindow::attachSpine(platform::Size size) {
  attach(kSpine, std::make_unique<aids::SpineBitmap>(size));
}

void BookWindow::beforeLoad() {
  aids::ResetFilterForNewBook(dataFile().records());
}

void BookWindow::filters() {
  if (!aids::EditFilters(this, dataFile().records(), filterBook_)) return;
  setFirstIndex(0);
  showTableOfContents();
}

void BookWindow::followOptions(const aids::OptionsChanges& changes) {
  if (changes.colors) applyTocColours(tocColours());
  if (changes.dateFormat) {
    setFirstIndex(0);
    showTableOfContents();
  }
}

void BookWindow::summaryPopup(platform::Point screen) {
  const int button = tableOfContents().buttonIndex(aids::SummaryButton::lastPopupButtonId());
  if (button < 0) return;
  const int index = firstIndex() + button;
  // An empty button has no popup.
  if (index >= dataFile().count()) return;
  const platform::PopupMenu menu = recordPopup(dataFile().recordAt(index));
  switch (menu.track(this, screen)) {
    case aids::kDeleteRecord:
      deleteRecord(index);
      break;
    case aids::kPrintRecord:
      printRecord(index);
      break;
    case aids::kPopupHelp:
      showHelp(aids::SummaryButton::kHelpNumber);
      break;
    default:
      break;
  }
}

void BookWindow::printBook() {
  const BookRecord* only = nullptr;
  if (printSingleRecord_ && printRecordIndex_ < dataFile().count()) {
    only = &dataFile().recordAt(printRecordIndex_);
  }
  printEntries(only);
  // The next "&Print" prints the whole book again, also after a cancelled print.
  printSingleRecord_ = false;
}

void BookWindow::printRecord(int index) {
  printSingleRecord_ = true;
  printRecordIndex_ = index;
  printBook();
}

void BookWindow::deleteRecord(int index) {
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
  recomputeTotals();
  showTableOfContents();
}

}  // namespace core
