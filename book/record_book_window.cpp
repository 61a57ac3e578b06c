/*
 * Gives a book window its table of contents, colours, help and filters, and handles printing and
 * deleting from a summary button's popup. Derived classes supply the popup menu, the totals and
 * the report. Both print commands meet in printBook, which reads a single-entry selection kept in
 * two members and clears it afterwards. Entry indexes count the entries in view, so whatever
 * changes that view also has to bring the first shown index into line before the table is drawn
 * again.
 */
#include "book/record_book_window.h"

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
#include "book/record_popup_commands.h"
#include "platform/ui/help_viewer.h"
#include "platform/ui/message_box.h"

namespace aids {
namespace {

namespace command = core::command;

// The command buttons of the table of contents; each shows its own help on a right click.
constexpr int kCommandButtons[] = {
    command::Exit,   command::Help,  command::About, command::Search, command::PageDown,
    command::PageUp, command::First, command::Last,  command::New,    command::Load,
    toc::Print,      toc::Filters,   toc::Summary,   toc::Options};

}  // namespace

RecordBookWindow::RecordBookWindow(platform::DialogTemplate dialogTemplate, std::string title,
                                   std::string helpFile, FilterBook filterBook)
    : core::BookWindow(std::move(dialogTemplate), std::move(title)),
      helpFile_(std::move(helpFile)),
      filterBook_(filterBook) {}

RecordBookWindow::~RecordBookWindow() = default;

std::unique_ptr<core::TocPage> RecordBookWindow::createTocPage(
    std::vector<core::TocColumn> layout) {
  // The buttons' font exists before the buttons.
  summaryFont_ = CreateSharedSummaryFont();
  auto toc = std::make_unique<core::TocPage>(*this, std::move(layout), TocSummaryButton::Attach);
  for (int id : kCommandButtons) {
    // A command id doubles as its help number, so a new button in the list needs a help text under
    // the same number.
    setHelpNumber(id, id);
    DescribeByHelp(*this, id, id);
  }
  return toc;
}

core::TocColours RecordBookWindow::tocColours() const {
  const ColorScheme& scheme = TheColorScheme();
  // The values are matched by position, so their order must follow that of the members of
  // core::TocColours.
  return {scheme.color(kTocWindowBackground), scheme.color(kTocPages),
          scheme.color(kTocToolBar),          scheme.color(kTocLabelsText),
          scheme.color(kTocLabelsBackground), scheme.color(kTocButtonText),
          scheme.color(kTocButtonBackground)};
}

core::DateFormat RecordBookWindow::dateFormat() const {
  return CurrentDateFormat();
}

void RecordBookWindow::showHelp(int number) {
  ShowHelp(this, number);
}

void RecordBookWindow::help() {
  platform::OpenHelp(this, helpFile_);
}

void RecordBookWindow::attachSpine(platform::Size size) {
  attach(core::kSpine, std::make_unique<SpineBitmap>(size));
}

void RecordBookWindow::beforeLoad() {
  ResetFilterForNewBook(dataFile().records());
}

void RecordBookWindow::filters() {
  if (!EditFilters(this, dataFile().records(), filterBook_)) return;
  // The earlier first index belonged to the old selection of entries and could lie past the end of
  // a shorter one. A cancelled dialog returns above and leaves the view as it was.
  setFirstIndex(0);
  showTableOfContents();
}

void RecordBookWindow::followOptions(const OptionsChanges& changes) {
  if (changes.colors) applyTocColours(tocColours());
  if (changes.dateFormat) {
    setFirstIndex(0);
    showTableOfContents();
  }
}

void RecordBookWindow::summaryPopup(platform::Point screen) {
  // The menu belongs to the button that last asked for a popup; an id that is not one of the
  // table's summary buttons gives a negative index and no menu.
  const int button = tableOfContents().buttonIndex(SummaryButton::lastPopupButtonId());
  if (button < 0) return;
  // Buttons count from the start of the spread: with first index 20, button 3 stands for entry 23.
  const int index = firstIndex() + button;
  // An empty button has no popup.
  if (index >= dataFile().count()) return;
  const platform::PopupMenu menu = recordPopup(dataFile().recordAt(index));
  switch (menu.track(this, screen)) {
    case kDeleteRecord:
      deleteRecord(index);
      break;
    case kPrintRecord:
      printRecord(index);
      break;
    case kPopupHelp:
      showHelp(SummaryButton::kHelpNumber);
      break;
    default:
      break;
  }
}

void RecordBookWindow::command(int id, int notifyCode) {
  if (id == toc::Print) return printBook();
  core::BookWindow::command(id, notifyCode);
}

void RecordBookWindow::printBook() {
  const core::BookRecord* only = nullptr;
  // The index is checked against the current count; a selection past the end falls back to the
  // whole book, as `only` then stays null.
  if (printSingleRecord_ && printRecordIndex_ < dataFile().count()) {
    only = &dataFile().recordAt(printRecordIndex_);
  }
  printEntries(only);
  // The next "&Print" prints the whole book again, also after a cancelled print.
  printSingleRecord_ = false;
}

// The selection has to be in place before printBook runs, which uses it once and clears it.
void RecordBookWindow::printRecord(int index) {
  printSingleRecord_ = true;
  printRecordIndex_ = index;
  printBook();
}

void RecordBookWindow::deleteRecord(int index) {
  if (platform::MessageBox(this, "Are you sure that you want to Delete the item?", "CONFIRM",
                           platform::Icon::Question,
                           platform::Buttons::YesNo) != platform::Answer::Yes) {
    return;
  }
  // The only entry of the last spread takes the table of contents back one spread.
  const int spread = tableOfContents().recordsPerSpread();
  // Tested before the removal, while count() still includes the entry. For example, with 20
  // entries to a spread and 41 in view, deleting entry 40 moves the first index from 40 to 20. At
  // first index 0 there is no earlier spread to go to.
  if (index == firstIndex() && index == dataFile().count() - 1 && firstIndex() != 0) {
    setFirstIndex(firstIndex() - spread);
  }
  dataFile().removeAndDestroy(index);
  // Later totals still contain the deleted amount: amounts 10, 5 and 20 have totals 10, 15 and 35,
  // and without the 5 they become 10 and 30. This precedes the redraw so that the buttons show the
  // new sums.
  recomputeTotals();
  showTableOfContents();
}

}  // namespace aids
