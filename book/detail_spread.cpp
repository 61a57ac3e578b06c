/*
 * Edits two neighbouring records of the book as a left and a right page. showPage() copies the
 * records from first_ on into the controls, command() routes typing and buttons, and the store
 * rebuilds records from the controls and returns them to the book. Paging must pass leavePage()
 * before first_ moves, because showPage() overwrites whatever the controls hold. shown_ merely
 * points at records that the book owns, while refused_ owns the ones kept out of it, and accepted_
 * remembers each control's text so that refused typing can be undone.
 */
#include "book/detail_spread.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "aids/book_messages.h"
#include "aids/date_format.h"
#include "book/book_window.h"
#include "book/toc_page.h"
#include "core/amount_field.h"
#include "core/date_field.h"
#include "platform/ui/message_box.h"

namespace core {
namespace {

// Longest field text that fillRecord() puts into a record; anything beyond it is cut off.
constexpr std::size_t kMaxFieldText = 4095;

// The commands that store the pages and then move. The inner switch in command() relies on this
// list: its default case stands for Last, so an id added here needs its own case there.
bool IsPageCommand(int id) {
  switch (id) {
    case command::New:
    case spread::PageUp:
    case spread::PageDown:
    case command::First:
    case command::Last:
      return true;
    default:
      return false;
  }
}

// The caret goes back to where the refused character was typed.
int CaretAfterUndo(int caret, std::size_t typedLength, std::size_t keptLength) {
  // With "12" kept and "12x" typed, the caret at 3 goes back by the one added character to 2.
  // Typing over a selection can make the text shorter; growth then counts as 0 and the caret
  // stays.
  const int grown = static_cast<int>(typedLength) - static_cast<int>(keptLength);
  return std::max(0, caret - std::max(grown, 0));
}

// What the typing put in place of the kept text: the part of `typed` between what both texts
// begin and end with. Only that part is checked, so a text the program put into the field (a
// negative distance) can still be edited.
std::string_view Inserted(std::string_view kept, std::string_view typed) {
  // Kept "-12" and typed "-1x2" share "-1" in front and "2" behind, which leaves "x". A plain
  // deletion leaves nothing, so no character of it can be refused. The result is a view into
  // `typed` and must not outlive it.
  std::size_t begin = 0;
  while (begin < kept.size() && begin < typed.size() && kept[begin] == typed[begin]) ++begin;
  std::size_t end = 0;
  // Taking off `begin` keeps the two matches from overlapping: for "11" and "111" the front match
  // takes both kept characters, the back match gets none, and one "1" is the insertion.
  while (end < kept.size() - begin && end < typed.size() - begin &&
         kept[kept.size() - 1 - end] == typed[typed.size() - 1 - end]) {
    ++end;
  }
  return typed.substr(begin, typed.size() - begin - end);
}

}  // namespace

// The initialisers depend on the declaration order of the members: picture_ reads format_, and
// accepted_ reads the size of fields_ after the move. accepted_ has a slot per control, the left
// page's fields first and then the right page's.
DetailSpread::DetailSpread(platform::DialogTemplate dialogTemplate, std::vector<DetailField> fields,
                           DataFile& dataFile, int index, int amountField,
                           std::string incompleteQuestion)
    : platform::Dialog(std::move(dialogTemplate)),
      fields_(std::move(fields)),
      dataFile_(dataFile),
      format_(aids::CurrentDateFormat()),
      picture_(DatePicture(format_)),
      accepted_(2 * fields_.size()),
      amountField_(amountField),
      incompleteQuestion_(std::move(incompleteQuestion)) {
  openAt(index);
}

// Must come before the dialog runs again. The pointers in shown_ may be out of date after the last
// run, and a hit left pending would make showPage() start the selection timer.
void DetailSpread::open(int index, DateFormat format) {
  format_ = format;
  picture_ = DatePicture(format);
  pendingHit_.reset();
  shown_ = {};
  refused_ = {};
  openAt(index);
}

DetailSpread::~DetailSpread() = default;

int DetailSpread::fieldId(int page, int field) const {
  const DetailField& f = fields_[static_cast<std::size_t>(field)];
  return page == kLeft ? f.leftId : f.rightId;
}

// Null tells the caller that `id` is no field control; `page` is then left untouched, and it may
// itself be null.
const DetailField* DetailSpread::fieldOf(int id, int* page) const {
  for (const DetailField& f : fields_) {
    if (f.leftId == id || f.rightId == id) {
      if (page != nullptr) *page = f.leftId == id ? kLeft : kRight;
      return &f;
    }
  }
  return nullptr;
}

void DetailSpread::openAt(int index) {
  first_ = std::max(index, 0);
  // The side is chosen before first_ is rounded down to an even index: record 5 opens the spread
  // that starts at 4 with the focus on the right page.
  openFocus_ = first_ % 2 == 1 ? kRight : kLeft;
  first_ -= first_ % 2;
}

void DetailSpread::setUp() {
  setUpPages();
  for (const DetailField& f : fields_) {
    if (f.kind == FieldKind::Date) {
      for (int id : {f.leftId, f.rightId}) setTextLimit(id, kDateFieldLimit);
    } else if (f.kind == FieldKind::Amount) {
      for (int id : {f.leftId, f.rightId}) setTextLimit(id, kAmountFieldLimit);
    }
  }
  showPage();
  focusPage(openFocus_);
}

void DetailSpread::focusPage(int page) {
  focus(fieldId(page, 0));
}

void DetailSpread::setFieldText(int id, const std::string& text) {
  // While the counter is above zero, fieldChanged() takes the new text without applying the input
  // rule. A counter, unlike a flag, stays correct if calls nest.
  ++settingText_;
  setText(id, text);
  --settingText_;
  int page = kLeft;
  const DetailField* f = fieldOf(id, &page);
  if (f != nullptr) {
    // With 5 fields per page, field 2 of the right page has slot 1 * 5 + 2 = 7. The subtraction
    // works because fieldOf() returns a pointer into fields_ itself.
    const auto at = static_cast<std::size_t>(page * fieldsPerPage() + (f - fields_.data()));
    accepted_[at] = text;
  }
}

void DetailSpread::showPage() {
  const int count = dataFile_.count();
  for (int page : {kLeft, kRight}) {
    const int index = first_ + page;
    // A position past the last record gives null, which shows as a page of empty fields.
    const BookRecord* record = index < count ? &dataFile_.recordAt(index) : nullptr;
    shown_[static_cast<std::size_t>(page)] = record;
    refused_[static_cast<std::size_t>(page)].reset();  // its text is gone from the page
    for (int n = 0; n < fieldsPerPage(); ++n) {
      std::string text = record != nullptr ? record->field(n) : std::string();
      if (fields_[static_cast<std::size_t>(n)].kind == FieldKind::Date) {
        // Converts the local copy in place; the record keeps its storage form.
        StorageToDisplay(text, format_);
      }
      setFieldText(fieldId(page, n), text);
    }
  }
  enableControl(spread::PageUp, first_ > 0);
  // Paging on needs a record on the right page. With 4 records the spread at 2 can go on to an
  // empty one at 4; with 3 records its right page is already the empty spot.
  enableControl(spread::PageDown, first_ + 1 < count);
  setText(kLeftPageLabel, PageLabel(first_ + 1));
  setText(kRightPageLabel, PageLabel(first_ + 2));
  if (pendingHit_) startTimer(spread::SearchHitTimer, spread::SearchHitDelay);
}

void DetailSpread::clearPage(int page) {
  for (int n = 0; n < fieldsPerPage(); ++n) setFieldText(fieldId(page, n), {});
}

int DetailSpread::indexOfShown(int page) const {
  const BookRecord* record = shown_[static_cast<std::size_t>(page)];
  if (record == nullptr) return -1;
  RecordCollection& book = dataFile_.records();
  const int expected = first_ + page;
  // Usual case: the record is still where it was shown, and comparing addresses settles it without
  // a search.
  if (expected < book.count() && &book.record(expected) == record) return expected;
  // The record moved since it was shown (a changed date): the book order finds it.
  int lo = 0;
  int hi = book.count() - 1;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    // The search reads the shown record's own key, so that record must still be alive and the book
    // must be in BookSortKey() order. A record that is not in the visible order ends in -1.
    const int c = CompareRecords(book.record(mid), *record, BookSortKey());
    if (c == 0 || &book.record(mid) == record) return mid;
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return -1;
}

RecordPtr DetailSpread::takeShown(int page) {
  // The position is looked up before shown_ is cleared, since the lookup needs that pointer. The
  // caller becomes the owner of the record; null means an empty spot or a record that was not
  // found.
  const int index = indexOfShown(page);
  shown_[static_cast<std::size_t>(page)] = nullptr;
  if (index < 0) return nullptr;
  return dataFile_.remove(index);
}

// Fields are appended, so the record must come in with none: either newly made or after
// clearFields().
void DetailSpread::fillRecord(BookRecord& record, int page) const {
  for (int n = 0; n < fieldsPerPage(); ++n) {
    std::string value = text(fieldId(page, n));
    if (fields_[static_cast<std::size_t>(n)].kind == FieldKind::Date) {
      DisplayToStorage(value, format_);
    }
    if (value.size() > kMaxFieldText) value.resize(kMaxFieldText);
    record.appendField(std::move(value));
  }
}

bool DetailSpread::storeGenericPage() {
  // Only the records that the page shows are replaced; a spot whose record failed an earlier
  // check is a new entry now.
  // A record that the filter took out of view since it was stored stays as it is.
  std::array<RecordPtr, 2> rebuilt{rebuiltRecord(kLeft), rebuiltRecord(kRight)};
  std::array<RecordPtr, 2> records;
  std::array<bool, 2> outOfView{};
  // The right page goes first because taking out the left record would move the right one down a
  // place. With records 4 and 5 shown, removing 5 leaves 4 where indexOfShown() expects it.
  for (int page : {kRight, kLeft}) {
    const auto h = static_cast<std::size_t>(page);
    if (unattended_ && !rebuilt[h]) continue;  // the book keeps what it holds
    const bool shown = shown_[h] != nullptr;
    records[h] = takeShown(page);
    // takeShown() returns null for an empty spot as well, so whether the page showed a record has
    // to be noted beforehand. A page marked here is neither stored nor refused below.
    outOfView[h] = shown && !records[h];
  }
  bool passed = true;
  for (int page : {kLeft, kRight}) {
    const auto h = static_cast<std::size_t>(page);
    if (outOfView[h]) continue;
    if (!rebuilt[h]) {
      passed = false;
      keepRefused(page, std::move(records[h]));
    } else {
      keepStored(page, std::move(records[h]), std::move(rebuilt[h]));
    }
  }
  return passed;
}

RecordPtr DetailSpread::rebuiltRecord(int page) const {
  std::string error;
  // In an unattended store a bad date or amount refuses the page here, and the message text is
  // dropped because nobody is there to read it.
  if (unattended_ && invalidField(page, error) != 0) return nullptr;
  auto record = std::make_unique<BookRecord>(fieldsPerPage());
  fillRecord(*record, page);
  if (!recordCheck(*record)) return nullptr;
  return record;
}

// `record` is the one the page showed (none for a new spot); `rebuilt` holds the page's fields.
void DetailSpread::keepStored(int page, RecordPtr record, RecordPtr rebuilt) {
  const auto h = static_cast<std::size_t>(page);
  if (record) {
    record->clearFields();  // it keeps its sequence number and its Limit
    fillRecord(*record, page);
  } else {
    record = std::move(rebuilt);
    refused_[h].reset();  // the spot's text is a new entry now
  }
  // The address is taken before ownership moves to the book. It goes into shown_ only if the book
  // reports a position for the record, so the page never points at one that was not added.
  const BookRecord* kept = record.get();
  if (dataFile_.addRecord(std::move(record)) >= 0) shown_[h] = kept;
}

// `record` is the one the page showed, taken out of the book as it was (none when it stayed in).
void DetailSpread::keepRefused(int page, RecordPtr record) {
  const auto h = static_cast<std::size_t>(page);
  // A second failed store of the same page brings no record, because the first already took it
  // out; the one kept aside must then survive.
  if (record) refused_[h] = std::move(record);
  if (!unattended_ || !refused_[h]) return;
  const BookRecord* back = refused_[h].get();
  if (dataFile_.addRecord(std::move(refused_[h])) >= 0) shown_[h] = back;
  // The returned record's amount counts in the running totals again.
  recomputeTotals();
}

int DetailSpread::invalidField(int page, std::string& error) const {
  for (const DetailField& f : fields_) {
    const int id = page == kLeft ? f.leftId : f.rightId;
    const std::string value = text(id);
    if (f.kind == FieldKind::Date && !DateFieldValid(value, picture_)) {
      error = PictureErrorText(picture_);
      return id;
    }
    if (f.kind == FieldKind::Amount && !AmountFieldValid(value)) {
      error = AmountRangeErrorText();
      return id;
    }
  }
  return 0;
}

bool DetailSpread::fieldsValid() {
  // Stops at the first bad field, left page before right, so the user gets one message at a time
  // and the focus lands on the field it is about.
  for (int page : {kLeft, kRight}) {
    std::string error;
    const int id = invalidField(page, error);
    if (id == 0) continue;
    platform::MessageBox(this, error, kValidatorCaption, platform::Icon::Exclamation,
                         platform::Buttons::Ok);
    focus(id);
    return false;
  }
  return true;
}

bool DetailSpread::leavePage() {
  if (!leavePageCheck()) return false;
  refused_ = {};  // the user let them go
  return true;
}

bool DetailSpread::close() {
  // Fields are checked first, so nothing is stored by this route while a date or amount is
  // invalid.
  if (!fieldsValid() || !leavePage()) return false;
  end(platform::kOk);
  return true;
}

void DetailSpread::storeUnattended() {
  // The flag changes how rebuiltRecord(), storeGenericPage() and keepRefused() treat a refused
  // page, and is cleared again so that later stores behave as usual.
  unattended_ = true;
  (void)storePage();
  unattended_ = false;
}

void DetailSpread::closeUnattended() {
  storeUnattended();
  refused_ = {};
  end(platform::kOk);
}

void DetailSpread::activated() {
  focusPage(kLeft);
}

void DetailSpread::newEntry() {
  // The position after the last record: with 5 records that is the right page beside record 4,
  // with 6 the left page of an empty spread.
  openAt(dataFile_.count());
  showPage();
  focusPage(openFocus_);
}

void DetailSpread::pageUp() {
  first_ = std::max(first_ - 2, 0);
  showPage();
  focusPage(kLeft);
}

void DetailSpread::pageDown() {
  // The count is read after command() has stored the pages. Two new entries typed on the empty
  // spread at 4 raise it from 4 to 6, so the move to 6 is allowed; without them the same spread is
  // shown again.
  if (first_ + 1 < dataFile_.count()) first_ += 2;
  showPage();
  focusPage(kLeft);
}

void DetailSpread::firstEntry() {
  first_ = 0;
  showPage();
  focusPage(kLeft);
}

void DetailSpread::lastEntry() {
  if (dataFile_.count() == 0) return;
  openAt(dataFile_.count() - 1);
  showPage();
  focusPage(openFocus_);
}

void DetailSpread::deletePage(int page) {
  if (platform::MessageBox(this, "Are you sure that you want to Delete the item?", "CONFIRM",
                           platform::Icon::Question,
                           platform::Buttons::YesNo) != platform::Answer::Yes) {
    return;
  }
  const int index = indexOfShown(page);
  if (index >= 0) {
    dataFile_.removeAndDestroy(index);
    // The record is destroyed by now, so the pointer has to go before recordDeleted() runs code
    // that may look at the shown pages.
    shown_[static_cast<std::size_t>(page)] = nullptr;
    recordDeleted();
    showPage();
  } else {
    // A new spot: nothing in the book, only the page is emptied.
    clearPage(page);
  }
  focusPage(page);
}

// `stored` is a copy of its own, converted in place and then set as program text, so the input
// rule for typed dates does not apply.
void DetailSpread::putDate(int page, std::string stored) {
  StorageToDisplay(stored, format_);
  setFieldText(fieldId(page, 0), stored);
}

void DetailSpread::today(int page) {
  putDate(page, TodayText());
}

void DetailSpread::calendar(int page) {
  openCalendar(page);
  focusPage(page);
}

void DetailSpread::showSearchHit(const SearchHit& hit) {
  // Must be set before showPage(), which starts the selection timer only when a hit is pending.
  pendingHit_ = hit;
  first_ = hit.spreadFirstIndex();
  showPage();
}

void DetailSpread::search(bool findNext) {
  const auto mayLeave = [this] { return leavePage(); };
  const std::optional<SearchHit> hit = findNext
                                           ? FindNext(this, dataFile_.records(), mayLeave)
                                           : SearchFromSpread(this, dataFile_.records(), mayLeave);
  if (hit) showSearchHit(*hit);
}

void DetailSpread::selectSearchHit() {
  // Taking the hit out first means it is used once; later page turns do not select it again.
  const std::optional<SearchHit> hit = std::exchange(pendingHit_, std::nullopt);
  if (!hit || hit->fieldIndex < 0 || hit->fieldIndex >= fieldsPerPage()) return;
  const int id = fieldId(hit->recordIndex == first_ ? kLeft : kRight, hit->fieldIndex);
  focus(id);
  // A combo field gets the focus but no selection.
  if (fields_[static_cast<std::size_t>(hit->fieldIndex)].kind != FieldKind::Combo) {
    setSelection(id, {hit->position, hit->position + hit->length});
  }
}

void DetailSpread::timer(int id) {
  if (id != spread::SearchHitTimer) return platform::Dialog::timer(id);
  // Stopping the timer at its first tick makes it one-shot.
  stopTimer(id);
  selectSearchHit();
}

void DetailSpread::fieldChanged(const DetailField& field, int id) {
  int page = kLeft;
  fieldOf(id, &page);
  // `field` must be an element of fields_, not a copy, for this subtraction to give its slot.
  const auto at = static_cast<std::size_t>(page * fieldsPerPage() + (&field - fields_.data()));
  std::string& kept = accepted_[at];
  const std::string typed = text(id);
  if (settingText_ > 0) {
    kept = typed;
    return;
  }
  std::optional<std::string> allowed = typed;
  if (field.kind == FieldKind::Date) {
    // The last argument tells the picture whether the text grew, which separates typing from
    // deleting. It may refuse the text or hand back a changed one.
    allowed = PictureInput(picture_, typed, typed.size() > kept.size());
  } else {
    const auto accepts = field.kind == FieldKind::Amount ? IsAmountCharacter : field.accepts;
    const std::string_view inserted = Inserted(kept, typed);
    // A field without an `accepts` function takes any character.
    if (accepts != nullptr && !std::all_of(inserted.begin(), inserted.end(), accepts)) {
      allowed.reset();
    }
  }
  if (!allowed) {
    // The caret is read before the old text is put back, as setting the text can move it.
    const int caret = CaretAfterUndo(caretPosition(id), typed.size(), kept.size());
    setFieldText(id, kept);
    setSelection(id, {caret, caret});
    return;
  }
  // The control is rewritten only if the picture changed the text; otherwise the caret stays where
  // the user has it.
  if (*allowed != typed) {
    setFieldText(id, *allowed);
    setSelection(id, {-1, -1});
  }
  kept = *allowed;
  // A new record being typed: paging on becomes possible once both dates hold text.
  if (kept.size() <= 1 && !text(fieldId(kLeft, 0)).empty() && !text(fieldId(kRight, 0)).empty()) {
    enableControl(spread::PageDown, true);
  }
}

void DetailSpread::fieldLeft(const DetailField& field, int id) {
  if (field.kind != FieldKind::Amount) return;
  const std::string value = text(id);
  const std::string shown = AmountFieldOnLeave(value);
  // The formatted amount goes in as program text, so it may hold characters that the typing rule
  // would refuse.
  if (shown != value) setFieldText(id, shown);
}

void DetailSpread::command(int id, int notifyCode) {
  // The commands of pageCommand() come first, then notices from field controls, then the commands
  // that leave the page, then the rest; whatever nothing here handles goes to the base dialog.
  if (pageCommand(id, notifyCode)) return;
  int page = kLeft;
  if (const DetailField* field = fieldOf(id, &page)) {
    if (notifyCode == platform::notify::Change) fieldChanged(*field, id);
    if (notifyCode == platform::notify::SetFocus) setSelection(id, {0, 0});
    if (notifyCode == platform::notify::KillFocus) fieldLeft(*field, id);
    return;
  }
  if (IsPageCommand(id)) {
    // Stores the pages before any move; if the user may not leave, the spread stays as typed.
    if (!leavePage()) return;
    switch (id) {
      case command::New:
        return newEntry();
      case spread::PageUp:
        return pageUp();
      case spread::PageDown:
        return pageDown();
      case command::First:
        return firstEntry();
      default:
        return lastEntry();
    }
  }
  switch (id) {
    case spread::TableOfContents:
    case platform::kOk:
      close();
      return;
    case platform::kCancel:
      return;  // Escape does not leave the spread
    case spread::DeleteLeft:
    case spread::DeleteRight:
      return deletePage(id == spread::DeleteLeft ? kLeft : kRight);
    case spread::TodayLeft:
    case spread::TodayRight:
      return today(id == spread::TodayLeft ? kLeft : kRight);
    case spread::CalendarLeft:
    case spread::CalendarRight:
      return calendar(id == spread::CalendarLeft ? kLeft : kRight);
    case command::Search:
    case spread::FindNext:
      return search(id == spread::FindNext);
    default:
      platform::Dialog::command(id, notifyCode);
  }
}

void DetailSpread::rightClick(int id, platform::Point screen) {
  // Help for the control under the pointer wins; a click outside the controls shows the spread's
  // general help, and the base dialog gets what remains.
  if (help_.rightClick(*this, id)) return;
  if (id == platform::kNoControl) return showHelp(spread::Help);
  platform::Dialog::rightClick(id, screen);
}

std::intptr_t DetailSpread::message(int number, std::intptr_t wParam, std::intptr_t lParam) {
  // The date lives on the calendar's stack: it is copied here.
  if (const std::string* date = kCalendarFirstDate.valueOf(number, lParam)) {
    putDate(kLeft, *date);
    return 0;
  }
  if (const std::string* date = kCalendarSecondDate.valueOf(number, lParam)) {
    putDate(kRight, *date);
    return 0;
  }
  return platform::Dialog::message(number, wParam, lParam);
}

// The book window learns of the spread just for the time it runs, so it holds no pointer to one
// that has ended. A close request is handled last, once the window is visible and enabled again.
void RunDetailSpread(BookWindow& book, DetailSpread& spread) {
  book.enable(false);
  book.show(false);
  book.setOpenSpread(&spread);
  spread.runModalInPlaceOf(book);
  book.setOpenSpread(nullptr);
  book.show(true);
  book.enable(true);
  book.showTableOfContents();
  book.closeIfRequested();
}

}  // namespace core
