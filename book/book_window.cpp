/*
 * Carries the book window from creation through paging and commands to closing. Set-up makes the
 * table of contents and then the data file, which may at first hold only its opening records;
 * loadRestOfBook() brings in the others. The views share firstIndex_: paging changes it, and
 * showTableOfContents() redraws the buttons, page labels and paging controls from it. A detail
 * spread takes over from that view, and a close requested meanwhile waits in closeAfterSpread_.
 * After closeBook() succeeds, dataFile_ is null, so methods that read it need hasBook() first.
 */
#include "book/book_window.h"

#include <algorithm>
#include <utility>

#include "aids/book_messages.h"
#include "book/book_frame.h"
#include "book/detail_spread.h"
#include "platform/os/file.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/first_paint.h"

namespace core {

BookWindow::BookWindow(platform::DialogTemplate dialogTemplate, std::string title,
                       std::string helpFile, aids::FilterBook filterBook)
    : platform::Dialog(std::move(dialogTemplate)),
      title_(std::move(title)),
      helpFile_(std::move(helpFile)),
      filterBook_(filterBook) {}

BookWindow::~BookWindow() {
  // The callback scheduled by createBook() holds `this` and must not outlive the window.
  if (dataFile_ && dataFile_->openingOnly()) platform::AfterFirstPaint({});
}

void BookWindow::setUp() {
  createBook();
}

void BookWindow::createBook() {
  applyTocColours(tocColours());
  toc_ = createTableOfContents();
  toc_->setColours(tocColours().buttonText, tocColours().buttonBack);
  dataFile_ = setUpBook();
  dataFile_->setReporter(dataFileMessages_);
  // A spread and the record after it: enough for the first picture, "Pg&Dn" included.
  if (dataFile_->loadOpening(toc_->recordsPerSpread() + 1)) {
    platform::AfterFirstPaint([this] { loadRestOfBook(); });
  } else if (dataFile_->load() == LoadOutcome::OpenElsewhere) {
    // With no data file hasBook() is false, which makes BookFrame::create() fail.
    dataFile_.reset();  // the other copy keeps the book; this one ends
    return;
  }
  ProgramSearchState() = SearchState();
  remainingSetUp();
}

void BookWindow::loadRestOfBook() {
  // Does nothing once the whole book is read, so any caller may ask for it without checking.
  if (!dataFile_ || !dataFile_->openingOnly()) return;
  platform::AfterFirstPaint({});
  (void)dataFile_->load();  // the book's lock is held: it loads here, telling what it finds
  showTableOfContents();
}

std::string BookWindow::frameCaption() const {
  return title_ + " - " + platform::ShownFileName(dataFile_->fileName());
}

// Needs an open book, since the caption takes the data file's name; BookFrame::create() checks
// that first.
void BookWindow::firstShow(BookFrame& frame) {
  frame_ = &frame;
  frame.setCaption(frameCaption());
  attachSpine(GapBetweenPages(*this));
  showTableOfContents();
}

bool BookWindow::closeBook(Closing closing) {
  if (!dataFile_) return true;
  // The save below must have the whole book, not just the opening records.
  loadRestOfBook();
  // The display went away under the spread: its pages are stored as far as nobody is asked.
  if (openSpread_ != nullptr && closing == Closing::Unattended) openSpread_->storeUnattended();
  // Runs at each attempt to close, so again after a failed save that kept the book open.
  closingSteps();
  if (!dataFile_->saveForClosing(closing)) {
    showTableOfContents();  // every entry is back in view
    return false;
  }
  dataFile_.reset();
  return true;
}

void BookWindow::showTableOfContents() {
  const int count = dataFile_->count();
  toc_->clear();
  if (count < firstIndex_) firstIndex_ = 0;
  toc_->fill(dataFile_->records(), firstIndex_, dateFormat());
  enableControl(command::PageUp, firstIndex_ > 0);
  enableControl(command::PageDown, firstIndex_ + toc_->recordsPerSpread() < count);
  toc_->focusFirstButton();
  showPageLabels();
}

void BookWindow::showPageLabels() {
  // Each spread is two pages: with 20 records to a spread, first index 40 gives 40 / 20 * 2 + 1 =
  // 5, so the labels are for pages 5 and 6.
  const int left = firstIndex_ / toc_->recordsPerSpread() * 2 + 1;
  setText(kLeftPageLabel, PageLabel(left));
  setText(kRightPageLabel, PageLabel(left + 1));
}

void BookWindow::firstPage() {
  firstIndex_ = 0;
  showTableOfContents();
}

void BookWindow::previousPage() {
  if (firstIndex_ < toc_->recordsPerSpread()) return;
  firstIndex_ -= toc_->recordsPerSpread();
  showTableOfContents();
}

void BookWindow::nextPage() {
  // Stops when the next spread would be empty: 40 entries at 20 to a spread end at first index 20,
  // because 20 + 20 reaches the count.
  if (firstIndex_ + toc_->recordsPerSpread() >= dataFile_->count()) return;
  firstIndex_ += toc_->recordsPerSpread();
  showTableOfContents();
}

void BookWindow::lastPage() {
  const int last = dataFile_->count() - 1;
  // Rounds the last entry down to the start of its spread: with 45 entries at 20 to a spread, 44 -
  // 44 % 20 = 40. A full last spread works too, as 40 entries give 39 - 19 = 20; an empty book
  // gives 0.
  firstIndex_ = last < 0 ? 0 : last - last % toc_->recordsPerSpread();
  showTableOfContents();
}

int BookWindow::recordIndexOfButton(int id) const {
  // With 45 entries and first index 40, the tenth button (index 9) would mean 49 and is held to
  // 45, the place of a new entry.
  return std::min(firstIndex_ + toc_->buttonIndex(id), dataFile_->count());
}

void BookWindow::loadOtherBook() {
  beforeLoad();
  // A name that does not exist yet creates a new book under it.
  const auto name = platform::OpenOrNewFileDialog(this, "Load Data", "*.dat");
  if (!name) return;
  // A book that could not be written stays open, so that it is not lost with its changes.
  if (dataFile_->save() == SaveOutcome::Failed) return;
  dataFile_->releaseRecords();
  (void)dataFile_->open(*name);  // the data file told what it found
  firstIndex_ = 0;
  showTableOfContents();
  if (frame_ != nullptr) frame_->setCaption(frameCaption());
}

void BookWindow::openDetailSpread(int index, const SearchHit* hit) {
  // One spread at a time: a request made while another runs is dropped.
  if (openSpread_ != nullptr) return;
  index = std::min(index, dataFile_->count());
  if (spread_) {
    spread_->open(index, dateFormat());
  } else {
    spread_ = createDetailSpread(index);
  }
  // Follows the opening, so that the hit is selected in the entry just opened.
  if (hit != nullptr) spread_->showSearchHit(*hit);
  RunDetailSpread(*this, *spread_);
}

void BookWindow::applyTocColours(const TocColours& colours) {
  setBackground(colours.window);
  setControlColors(kLeftPage, colours.labelsText, colours.pages);
  setControlColors(kRightPage, colours.labelsText, colours.pages);
  setControlColors(kToolBarFrame, colours.labelsText, colours.toolBar);
  for (int id : {kLeftPageLabel, kRightPageLabel}) {
    setControlColors(id, colours.labelsText, colours.labelsBack);
  }
  for (int id = kFirstTocLabel; id <= kLastTocLabel; ++id) {
    setControlColors(id, colours.labelsText, colours.labelsBack);
  }
  // createBook() calls this before the table of contents exists and colours its buttons itself
  // afterwards.
  if (toc_) {
    toc_->setColours(colours.buttonText, colours.buttonBack);
    showTableOfContents();
  }
  repaint();
}

void BookWindow::closeIfRequested() {
  // The request is cleared before the close, so a frame that then stays open is not closed again
  // after some later spread.
  if (!std::exchange(closeAfterSpread_, false) || frame_ == nullptr) return;
  frame_->close();
}

int BookWindow::helpNumber(int id) const {
  const auto it = helpNumbers_.find(id);
  return it == helpNumbers_.end() ? 0 : it->second;
}

void BookWindow::command(int id, int notifyCode) {
  if (id == command::Print) return printBook();
  loadRestOfBook();
  switch (id) {
    case command::First:
      firstPage();
      return;
    case command::PageUp:
      previousPage();
      return;
    case command::PageDown:
      nextPage();
      return;
    case command::Last:
      lastPage();
      return;
    case command::Load:
      loadOtherBook();
      return;
    case command::Exit:
      if (frame_ != nullptr) frame_->close();
      return;
    case command::About:
      platform::Dialog(aboutTemplate()).runModal(this);
      return;
    case command::Help:
      help();
      return;
    case command::New:
      openDetailSpread(dataFile().count(), nullptr);
      return;
    case command::Search:
      if (std::optional<SearchHit> hit = SearchFromTableOfContents(this, dataFile().records()))
        openDetailSpread(hit->recordIndex, &*hit);
      return;
    default:
      // A negative index means that `id` is no summary button; the base dialog then gets the
      // command.
      if (tableOfContents().buttonIndex(id) >= 0) {
        openDetailSpread(recordIndexOfButton(id), nullptr);
        return;
      }
      platform::Dialog::command(id, notifyCode);
  }
}

void BookWindow::rightClick(int id, platform::Point) {
  const int number = helpNumber(id);
  // Controls without a help number of their own fall back to the window's general help.
  showHelp(number != 0 ? number : kBookWindowHelp);
}

std::intptr_t BookWindow::message(int number, std::intptr_t wParam, std::intptr_t lParam) {
  loadRestOfBook();
  if (number == kSummaryPopupRequest) {
    summaryPopup({static_cast<int>(wParam), static_cast<int>(lParam)});
    return 0;
  }
  return platform::Dialog::message(number, wParam, lParam);
}

}  // namespace core
