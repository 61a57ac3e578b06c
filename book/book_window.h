#pragma once
// The book window: the borderless child dialog that fills the frame. It shows the table of
// contents, owns the data file from creation to destruction and carries the commands that every
// book program has: paging, Load, Search, Print with its single-entry selection, the filters, the
// way the options dialog is followed, help, the spine and the popup menu of a summary button with
// its Delete Record and Print Record. Each program plugs its own parts into its creation and its
// closing.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "aids/filters_help.h"
#include "book/book_controls.h"
#include "book/data_file_message_boxes.h"
#include "book/search_command.h"
#include "book/toc_page.h"
#include "core/data_file.h"
#include "core/date_text.h"
#include "platform/ui/color.h"
#include "platform/ui/dialog.h"
#include "platform/ui/font.h"
#include "platform/ui/popup_menu.h"

namespace aids {
struct OptionsChanges;
}

namespace core {

class BookFrame;
class DetailSpread;

// Commands of every book window (with Search, First, Last and New of both views).
namespace command {
constexpr int PageDown = 110;
constexpr int PageUp = 111;
constexpr int Exit = 116;
constexpr int Print = 117;
constexpr int About = 119;
constexpr int Help = 121;
constexpr int Load = 137;
constexpr int Filters = 260;
constexpr int Summary = 264;
constexpr int Options = 267;
}  // namespace command

// The tool bar's frame and the page's labels carry ids of their own so that they take colours.
constexpr int kToolBarFrame = 900;
constexpr int kFirstTocLabel = 901;
constexpr int kLastTocLabel = 919;
// Help shown by a right click outside the controls.
constexpr int kBookWindowHelp = 134;

// The table of contents' colours.
struct TocColours {
  platform::Color window;
  platform::Color pages;
  platform::Color toolBar;
  platform::Color labelsText;
  platform::Color labelsBack;
  platform::Color buttonText;
  platform::Color buttonBack;
};

class BookWindow : public platform::Dialog {
 public:
  // `helpFile` is the program's guide, opened by "&Help"; `filterBook` the filters it has.
  BookWindow(platform::DialogTemplate dialogTemplate, std::string title, std::string helpFile,
             aids::FilterBook filterBook);
  ~BookWindow() override;

  // The first showing inside its frame: the frame's caption, the spine, the table of contents.
  void firstShow(BookFrame& frame);
  // The closing: the program's own steps, then the data file is saved and released. False when
  // the book stays open (its save failed and the user keeps the program running). Unattended,
  // a spread still open stores its pages first, asking nothing.
  bool closeBook(Closing closing);
  // Closes the modeless windows that the program opened over the book window (the summary with
  // its charts), as the frame's close does before it closes the book.
  virtual void closeOwnedWindows() {}

  const std::string& title() const { return title_; }
  DataFile& dataFile() { return *dataFile_; }
  // False once the book is closed, and when it could not be opened (another copy holds it).
  bool hasBook() const { return dataFile_ != nullptr; }
  std::string frameCaption() const;
  TocPage& tableOfContents() { return *toc_; }

  // The table of contents from the first index F; paging moves F by spreads.
  int firstIndex() const { return firstIndex_; }
  void setFirstIndex(int first) { firstIndex_ = first; }
  void showTableOfContents();
  void firstPage();
  void previousPage();
  void nextPage();
  void lastPage();
  // The record a summary button stands for: every empty button stands for the position after
  // the last record.
  int recordIndexOfButton(int id) const;
  // The Load command: another data file in place of the open one.
  void loadOtherBook();

  // Runs the program's detail spread on entry `index` (at most the position after the last
  // entry) in place of the table of contents, with the text that a search found there selected
  // when `hit` is given. The spread is made at its first opening and kept for the later ones.
  void openDetailSpread(int index, const SearchHit* hit = nullptr);
  // The detail spread that runs in place of the table of contents, or none.
  DetailSpread* openSpread() const { return openSpread_; }
  void setOpenSpread(DetailSpread* spread) { openSpread_ = spread; }
  // A close request that came while the spread ran: the frame closes once the spread has ended.
  void requestCloseAfterSpread() { closeAfterSpread_ = true; }
  // After the spread: closes the frame when that was asked for meanwhile.
  void closeIfRequested();

  void applyTocColours(const TocColours& colours);
  // A right click on control `id` shows the help with this number (0: none).
  void setHelpNumber(int id, int number) { helpNumbers_[id] = number; }
  int helpNumber(int id) const;

  // Delete Record of the popup: asks, then deletes the entry at `index`.
  void deleteRecord(int index);
  // "&Print": the entries in view, or the single entry that Print Record selected.
  void printBook();
  // Print Record of the popup: the entry at `index` alone, through the book's print command.
  void printRecord(int index);

  void setUp() override;
  void command(int id, int notifyCode) override;
  void rightClick(int id, platform::Point screen) override;
  std::intptr_t message(int number, std::intptr_t wParam, std::intptr_t lParam) override;

 protected:
  // The creation steps supplied by the program, in order: the table of contents with its
  // layout; the book set-up (DataFile with identifier and field count, sort key, own lists);
  // the remaining set-up after the data file is loaded.
  virtual std::unique_ptr<TocPage> createTableOfContents() = 0;
  virtual std::unique_ptr<DataFile> setUpBook() = 0;
  virtual void remainingSetUp() {}
  virtual void closingSteps() {}
  virtual platform::DialogTemplate aboutTemplate() const = 0;
  // The program's detail spread, opened on entry `index`.
  virtual std::unique_ptr<DetailSpread> createDetailSpread(int index) = 0;
  // The popup of a summary button that shows `record`.
  virtual platform::PopupMenu recordPopup(const BookRecord& record) const = 0;
  // The running totals of the whole book, hidden entries included; the filter applied again.
  virtual void recomputeTotals() = 0;
  // The program's book report: the entries in view, or only `only` when it is given.
  virtual void printEntries(const BookRecord* only) = 0;

  // The table of contents with the program's columns; its command buttons show their own help.
  std::unique_ptr<TocPage> createTocPage(std::vector<TocColumn> layout);
  // The date format in force.
  DateFormat dateFormat() const;
  // "&Filters": on OK the book is shown again from its first entry.
  void filters();
  // After the options dialog: new colours repaint, a new date format shows the book from its
  // first entry.
  void followOptions(const aids::OptionsChanges& changes);

  BookFrame* frame() const { return frame_; }

 private:
  void createBook();
  // A large book shows its first spread before the rest of it is read; the rest is read right
  // after the first picture, or before anything else if a command comes first.
  void loadRestOfBook();
  void showPageLabels();
  // The colours of the table of contents, from the colour scheme.
  TocColours tocColours() const;
  // Right-click help.
  void showHelp(int number);
  // "&Help": the program's guide.
  void help();
  // The spine between the pages, stretched to `size` pixels.
  void attachSpine(platform::Size size);
  // Run before the file dialog of Load, also when the user then cancels.
  void beforeLoad();
  // A summary button asked for its popup menu.
  void summaryPopup(platform::Point screen);

  std::string title_;
  std::unique_ptr<TocPage> toc_;
  DataFileMessageBoxes dataFileMessages_{this};
  std::unique_ptr<DataFile> dataFile_;
  int firstIndex_ = 0;
  std::map<int, int> helpNumbers_;
  BookFrame* frame_ = nullptr;
  std::unique_ptr<DetailSpread> spread_;
  DetailSpread* openSpread_ = nullptr;
  bool closeAfterSpread_ = false;
  std::string helpFile_;
  aids::FilterBook filterBook_;
  std::shared_ptr<const platform::Font> summaryFont_;
  // The single-entry selection of Print Record, cleared when its print ends.
  bool printSingleRecord_ = false;
  int printRecordIndex_ = 0;
};

}  // namespace core
