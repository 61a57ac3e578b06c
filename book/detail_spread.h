#pragma once
// The detail spread: two consecutive records of the book side by side as the left and right page,
// every field in its own control, run modally in place of the table of contents. The program
// gives the dialog template, the field controls of a page, its record check, the running totals
// and the page's look and help; the spread shows, stores, pages, adds and deletes records,
// recomputes the running totals when a page's amount changed, asks the leave-page question, and
// has the Record and Calculator commands, right-click help on the buttons and fields, the calendar,
// the print buttons under the pages and the page's colours from the colour scheme.
//
// The book window makes its spread at the first opening and keeps it, with its controls, for the
// later ones. Between runs the spread holds no records: every record it showed is back in the
// collection after each store, and open() forgets the pages it showed.
//
// Which records a page holds, and when they leave the collection: a store checks each page as its
// controls rebuild it before the page's record leaves the book. An accepted page's record goes out,
// is filled from the controls and goes back in sort order. A refused page's record goes out of
// the book as it was and the spread keeps it aside, untouched, while the page still shows the
// refused text; it is destroyed once the page is left (the user was told) or once the spot is
// stored as a new entry. When the system ends the program nobody can be told: the unattended
// store leaves a refused page's record in the book, or puts the one kept aside back.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "aids/color_scheme.h"
#include "aids/help_controls.h"
#include "book/book_controls.h"
#include "book/search_command.h"
#include "core/data_file.h"
#include "core/date_text.h"
#include "platform/ui/dialog.h"

namespace core {

class BookWindow;

// Controls and commands of every detail spread (with the pages, the spine, the page labels and
// the commands that the table of contents shares, book_controls.h).
namespace spread {
constexpr int PageUp = 136;
constexpr int PageDown = 135;
constexpr int FindNext = 115;  // hidden; Alt+X repeats the last search
constexpr int DeleteLeft = 112;
constexpr int DeleteRight = 138;
constexpr int PrintLeft = 150;
constexpr int PrintRight = 118;
constexpr int CalendarLeft = 142;
constexpr int CalendarRight = 143;
constexpr int TodayLeft = 140;   // hidden; Alt+1
constexpr int TodayRight = 141;  // hidden; Alt+2
constexpr int TableOfContents = 144;
constexpr int Calculator = 261;
constexpr int Record = 263;
// Help shown by a right click outside the controls.
constexpr int Help = 133;
// The one-shot timer that selects a search hit once the page is shown.
constexpr int SearchHitTimer = 1;
constexpr int SearchHitDelay = 200;
}  // namespace spread

constexpr int kLeft = 0;
constexpr int kRight = 1;

// How a field moves between its control and the record.
enum class FieldKind {
  Date,    // shown through StorageToDisplay, typed against the entry picture
  Text,    // single or multi-line text
  Amount,  // digits, "+", ",", "."; formatted when the focus leaves it; range-checked
  Combo,   // the edit text of a drop-down combo box
};

// One field of a page: its control on the left and on the right page. `accepts`, when given,
// refuses any other typed character without a message.
struct DetailField {
  int leftId;
  int rightId;
  FieldKind kind;
  bool (*accepts)(char c) = nullptr;
};

// How the fields of a page look: field index, edit limit (0 for the spread's or the control's
// own) and the colour elements of its text and background.
struct FieldLook {
  int field;
  int limit;
  aids::ColorElement text;
  aids::ColorElement back;
};

// The colours and limits of a page, and the ids of its decorations.
struct PageLook {
  std::span<const FieldLook> fields;
  int toolBarFrame;
  int firstLabel;  // labels and separators, firstLabel..lastLabel
  int lastLabel;
  // What a screen reader calls each field, in field order: the words of its label on the page.
  std::span<const char* const> fieldNames;
};

// The spread runs modally inside the frame's client area in place of the table of contents (the
// book window hidden and disabled meanwhile); the frame's close and activation go through it.
//
// Between commands it holds no record of its own but a refused page's: each page points at the
// book's record that it shows, or at none for an empty spot; every opening forgets what the last
// one showed. Storing a page takes exactly those records out of the book, rebuilds them from the
// controls and adds back, in sort order, each one that passes the record check; one that fails
// is kept aside as it was (above) while its page shows the refused text, and destroyed once the
// page is left or its spot is stored as a new entry. A record whose date
// changed moves in the book and is found again by its address; one that the filter hid meanwhile
// is left where it is. Delete destroys the shown record at once; on an empty spot it only clears
// the page.
class DetailSpread : public platform::Dialog {
 public:
  // Field 0 of `fields` is the date, the sort key. The spread opens on record `index` (the
  // position after the last record for a new entry) in the date format in force. `amountField` is
  // the field whose change recomputes the running totals; `incompleteQuestion` the leave-page
  // question for a page that fails the record check.
  DetailSpread(platform::DialogTemplate dialogTemplate, std::vector<DetailField> fields,
               DataFile& dataFile, int index, int amountField, std::string incompleteQuestion);
  ~DetailSpread() override;

  // Opens the spread again on record `index`, for a later run with its controls kept; `format`
  // is the date format in force now.
  void open(int index, DateFormat format);

  int firstIndex() const { return first_; }
  int fieldsPerPage() const { return static_cast<int>(fields_.size()); }
  int fieldId(int page, int field) const;
  DataFile& dataFile() const { return dataFile_; }
  DateFormat dateFormat() const { return format_; }

  // Shows the records first index and first index + 1 (or empty pages) and the page labels.
  void showPage();
  void clearPage(int page);
  // Puts a text that the program chose (not the user's typing) into field control `id`: the
  // field's input rule does not refuse it.
  void setFieldText(int id, const std::string& text);
  // The record that page `page` shows, or none for an empty spot.
  const BookRecord* shownRecord(int page) const { return shown_[static_cast<std::size_t>(page)]; }

  // The OK path (the "Tableo&f" command, also when the frame closes): every field valid and the
  // leave-page check passed end the spread. False when it stays open.
  bool close();
  // The system ends the program: the pages are stored with no message and no question. A page
  // whose fields are valid and whose record passes the record check is stored as on a page turn;
  // any other page leaves the book's record as it was, and a refused new entry is not added.
  void storeUnattended();
  // The same store, then the spread ends.
  void closeUnattended();
  // The user came back to the frame while the spread runs: the left date gets the focus.
  void activated();
  // Pages to the hit's record and selects the found text once the page is shown.
  void showSearchHit(const SearchHit& hit);

  void setUp() override;
  void command(int id, int notifyCode) override;
  void rightClick(int id, platform::Point screen) override;
  std::intptr_t message(int number, std::intptr_t wParam, std::intptr_t lParam) override;
  void timer(int id) override;

 protected:
  virtual bool recordCheck(const BookRecord& record) const = 0;
  // The running totals of the whole book, hidden entries included, the filter applied again.
  virtual void recomputeTotals() = 0;
  // A record was deleted from the book (before the page is shown again): the totals are
  // recomputed.
  virtual void recordDeleted() { recomputeTotals(); }
  // Run before the generic store page.
  virtual void beforeStore() {}
  // Run at the end of the set-up, before the pages are first shown.
  virtual void beforeFirstShow() {}
  virtual PageLook look() const = 0;
  // The controls with right-click help; the default gives every field a help edit.
  virtual void addHelpControls(aids::HelpControls& help);
  // The help number of control `id`.
  virtual int helpNumberOf(int id) const = 0;

  // Whether a page shows an amount other than the one its record holds (absent and empty equal).
  bool amountChanged() const;
  // Takes the shown records out, rebuilds them from the controls and puts back those that pass
  // the record check (in sort order); a refused record stays out of the book. True when both
  // passed.
  bool storeGenericPage();
  // The first field of page `page` gets the focus.
  void focusPage(int page);

 private:
  const DetailField* fieldOf(int id, int* page) const;
  void openAt(int index);
  void newEntry();
  void pageUp();
  void pageDown();
  void firstEntry();
  void lastEntry();
  void deletePage(int page);
  void today(int page);
  void calendar(int page);
  void putDate(int page, std::string stored);
  bool fieldsValid();
  // The first field control of page `page` whose text its check refuses, with the message; 0
  // when every field is valid.
  int invalidField(int page, std::string& error) const;
  // The leave-page check; once it lets the user go, the refused records are dropped.
  bool leavePage();
  // The record that page `page` makes from its controls, or none when the book may not take it.
  RecordPtr rebuiltRecord(int page) const;
  void keepStored(int page, RecordPtr record, RecordPtr rebuilt);
  void keepRefused(int page, RecordPtr record);
  void fieldChanged(const DetailField& field, int id);
  void fieldLeft(const DetailField& field, int id);
  // Where the record that page `page` shows now is in the book, or -1.
  int indexOfShown(int page) const;
  RecordPtr takeShown(int page);
  void fillRecord(BookRecord& record, int page) const;
  void search(bool findNext);
  void selectSearchHit();

  // The store page: the generic store, the totals recomputed when a page's amount changed.
  bool storePage();
  // Stores the page and says whether the user may leave it: a page that fails its record check
  // asks the leave-page question.
  bool leavePageCheck();
  // The calendar for page `page`; its date comes back as kCalendarFirstDate or
  // kCalendarSecondDate.
  void openCalendar(int page);
  void showHelp(int number);
  // Help, colours, field names and limits and the spine, before the pages are first shown.
  void setUpPages();
  // Record, Calculator and the print buttons under the pages; false for any other command.
  bool pageCommand(int id, int notifyCode);
  // Record: stores the page (asking the leave-page question when an entry fails its check, so
  // that an entry of the book is never dropped without the user being told; No keeps the page as
  // typed), recomputes the totals, beeps twice and shows the page.
  void record();
  // The print button under page `page`: what that page shows now, typed text included.
  void printPage(int page);
  void setUpColours();
  void nameFields();

  std::vector<DetailField> fields_;
  DataFile& dataFile_;
  DateFormat format_;
  std::string picture_;
  int first_ = 0;
  int openFocus_ = kLeft;
  std::array<const BookRecord*, 2> shown_{};
  // Per page: the record that a refused store took out of the book, as it was.
  std::array<RecordPtr, 2> refused_;
  bool unattended_ = false;
  // The last accepted text of each field control, to undo what its input rule refuses.
  std::vector<std::string> accepted_;
  int settingText_ = 0;
  std::optional<SearchHit> pendingHit_;
  int amountField_;
  std::string incompleteQuestion_;
  aids::HelpControls help_;
};

// The running totals of the whole book: the hidden entries return first, every entry's total
// field gets the sum of the amounts up to it, and `applyFilter` hides again what the display
// filter does not let through.
void RecomputeTotals(RecordCollection& book, int amountField, int totalField,
                     void (*applyFilter)(RecordCollection& book));

// Runs the spread in place of the table of contents, inside the frame: the book window is hidden
// and disabled while it runs, then shown again with its table of contents.
void RunDetailSpread(BookWindow& book, DetailSpread& spread);

}  // namespace core
