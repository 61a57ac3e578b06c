/*
 * Runs a two-page record spread on top of the generic one: it dresses the controls, stores what
 * was typed and keeps the running totals in step with the amounts. A derived page describes its
 * looks and help numbers and does the actual recomputing. Leaving a page and the Record command
 * both pass through storePage, which notes whether an amount changed before the records are
 * overwritten. Commands and right clicks not dealt with here go on to the generic spread.
 */
#include "book/record_page.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "aids/calculator_dialog.h"
#include "aids/calendar_dialog.h"
#include "aids/date_format.h"
#include "aids/display_filter.h"
#include "aids/help_dialog.h"
#include "aids/help_edit.h"
#include "aids/spine_bitmap.h"
#include "core/running_total.h"
#include "platform/ui/message_box.h"
#include "reports/book_report/page_report.h"

namespace aids {
namespace {

using core::kLeft;
using core::kRight;
namespace spread = core::spread;

// Only the first characters of a shown amount count when it is compared with the stored one.
constexpr std::size_t kComparedAmountLength = 29;
constexpr auto kPauseBetweenBeeps = std::chrono::milliseconds(150);

platform::Color SchemeColor(ColorElement element) {
  return TheColorScheme().color(element);
}

}  // namespace

RecordPage::RecordPage(platform::DialogTemplate dialogTemplate,
                       std::vector<core::DetailField> fields, core::DataFile& dataFile, int index,
                       int amountField, std::string incompleteQuestion)
    : core::DetailSpread(std::move(dialogTemplate), std::move(fields), dataFile, index,
                         CurrentDateFormat()),
      amountField_(amountField),
      incompleteQuestion_(std::move(incompleteQuestion)) {}

// The base set-up comes last, because the pages are first shown after beforeFirstShow; by then
// limits, colours and the spine are in place.
void RecordPage::setUp() {
  addHelpControls(help_);
  help_.setUp(*this);
  setUpColours();
  nameFields();
  for (const FieldLook& look : look().fields) {
    // Skipping 0 keeps the limit that the engine or the control has set for itself.
    if (look.limit == 0) continue;
    for (int page : {kLeft, kRight}) setTextLimit(fieldId(page, look.field), look.limit);
  }
  attach(core::kSpine, std::make_unique<SpineBitmap>(core::GapBetweenPages(*this)));
  beforeFirstShow();
  core::DetailSpread::setUp();
}

void RecordPage::addHelpControls(HelpControls& help) {
  for (int page : {kLeft, kRight}) {
    for (int field = 0; field < fieldsPerPage(); ++field) {
      const int id = fieldId(page, field);
      // The help set takes ownership of each edit, one for every field on both pages.
      help.add(std::make_unique<HelpEdit>(id, helpNumberOf(id)));
    }
  }
}

void RecordPage::nameFields() {
  const std::span<const char* const> names = look().fieldNames;
  // Stops at the shorter of the two counts, so a look with fewer names than fields leaves the
  // remaining controls unnamed. The cast keeps the comparison between signed numbers.
  for (int field = 0; field < fieldsPerPage() && field < static_cast<int>(names.size()); ++field) {
    for (int page : {kLeft, kRight}) setAccessibleName(fieldId(page, field), names[field]);
  }
}

void RecordPage::setUpColours() {
  const RecordPageLook shown = look();
  setBackground(SchemeColor(kDetailWindowBackground));
  const platform::Color labelsText = SchemeColor(kDetailLabelsText);
  for (int id : {core::kLeftPage, core::kRightPage}) {
    setControlColors(id, labelsText, SchemeColor(kDetailPages));
  }
  setControlColors(shown.toolBarFrame, labelsText, SchemeColor(kDetailToolBar));
  const platform::Color labelsBack = SchemeColor(kDetailLabelsBackground);
  // lastLabel belongs to the range, and every id between the two ends is coloured, so the ids of
  // labels and separators must be consecutive.
  for (int id = shown.firstLabel; id <= shown.lastLabel; ++id) {
    setControlColors(id, labelsText, labelsBack);
  }
  for (int id : {core::kLeftPageLabel, core::kRightPageLabel}) {
    setControlColors(id, labelsText, labelsBack);
  }
  for (const FieldLook& field : shown.fields) {
    for (int page : {kLeft, kRight}) {
      setControlColors(fieldId(page, field.field), SchemeColor(field.text),
                       SchemeColor(field.back));
    }
  }
}

// The page is compared with its record as text: "12.5" typed over "12.50" counts as a change and
// costs only a recomputation that gives the same sums.
bool RecordPage::amountChanged() const {
  return std::ranges::any_of(std::initializer_list<int>{kLeft, kRight}, [this](int page) {
    const core::BookRecord* record = shownRecord(page);
    // A page past the last entry has no record; its empty amount then equals the empty string and
    // does not count as changed.
    const std::string stored = record != nullptr ? record->field(amountField_) : "";
    return text(fieldId(page, amountField_)).substr(0, kComparedAmountLength) != stored;
  });
}

bool RecordPage::storePage() {
  // Taken before beforeStore and the generic store, since the comparison needs the records as they
  // were before the typed text reaches them.
  const bool recompute = amountChanged();
  beforeStore();
  const bool stored = storeGenericPage();
  // A failed store does not skip this step; the totals follow whatever the records hold now.
  if (recompute) recomputeTotals();
  return stored;
}

bool RecordPage::leavePageCheck() {
  // The page is stored first and the question comes only after a failure. Yes returns true
  // although the store failed, so a caller must not take true as proof that the page was stored.
  if (storePage()) return true;
  platform::Beep();
  return platform::MessageBox(this, incompleteQuestion_, "WARNING", platform::Icon::Information,
                              platform::Buttons::YesNo) == platform::Answer::Yes;
}

void RecordPage::command(int id, int notifyCode) {
  if (notifyCode == platform::notify::Clicked && id == page::Record) return record();
  if (notifyCode == platform::notify::Clicked && id == page::Calculator) {
    OpenCalculator(this);
    return;
  }
  if (id == core::spread::PrintLeft || id == core::spread::PrintRight) {
    return printPage(id == core::spread::PrintLeft ? kLeft : kRight);
  }
  core::DetailSpread::command(id, notifyCode);
}

void RecordPage::printPage(int page) {
  // The controls' texts: the date as the page shows it, in the display form.
  std::vector<std::string> texts;
  // The report receives the texts by position, so text number n is that of field n.
  for (int field = 0; field < fieldsPerPage(); ++field) {
    texts.push_back(text(fieldId(page, field)));
  }
  reports::PrintPage(this, texts);
}

void RecordPage::record() {
  if (!leavePageCheck()) return;
  // Done on every Record, even if storePage saw no changed amount and therefore left the totals
  // alone.
  recomputeTotals();
  platform::Beep();
  // Blocks the window's thread for the pause, which keeps the two beeps apart.
  std::this_thread::sleep_for(kPauseBetweenBeeps);
  platform::Beep();
  showPage();
}

void RecordPage::openCalendar(int page) {
  OpenCalendar(*this, page == kLeft ? CalendarTarget::First : CalendarTarget::Second);
}

void RecordPage::showHelp(int number) {
  ShowHelp(this, number);
}

void RecordPage::rightClick(int id, platform::Point screen) {
  // The help controls get the click first; only one they do not take reaches the generic spread.
  if (!help_.rightClick(*this, id)) core::DetailSpread::rightClick(id, screen);
}

void RecomputeTotals(core::RecordCollection& book, int amountField, int totalField,
                     void (*applyFilter)(core::RecordCollection& book)) {
  // Hidden entries must be back before the sums are made, or their amounts would be missing from
  // every later total. Filtering first would bring that same gap.
  RestoreHiddenEntries(book);
  core::ComputeRunningTotals(book, amountField, totalField);
  applyFilter(book);
}

}  // namespace aids
