// The detail spread's pages as the user works them: their look from the colour scheme, right-click
// help, the calendar, the calculator, Record, the store that recomputes the totals, the leave-page
// question and the print buttons.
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
#include "book/detail_spread.h"
#include "core/running_total.h"
#include "platform/ui/message_box.h"
#include "reports/book_report/page_report.h"

namespace core {
namespace {

// Only the first characters of a shown amount count when it is compared with the stored one.
constexpr std::size_t kComparedAmountLength = 29;
constexpr auto kPauseBetweenBeeps = std::chrono::milliseconds(150);

platform::Color SchemeColor(aids::ColorElement element) {
  return aids::TheColorScheme().color(element);
}

}  // namespace

// Help controls are collected before help_.setUp receives the window, so the set is complete by
// then. beforeFirstShow comes last and finds colours, names, limits and the spine in place.
void DetailSpread::setUpPages() {
  addHelpControls(help_);
  help_.setUp(*this);
  setUpColours();
  nameFields();
  for (const FieldLook& look : look().fields) {
    // A limit of 0 means none is set here; the control keeps the one it already has.
    if (look.limit == 0) continue;
    for (int page : {kLeft, kRight}) setTextLimit(fieldId(page, look.field), look.limit);
  }
  attach(kSpine, std::make_unique<aids::SpineBitmap>(GapBetweenPages(*this)));
  beforeFirstShow();
}

void DetailSpread::addHelpControls(aids::HelpControls& help) {
  for (int page : {kLeft, kRight}) {
    for (int field = 0; field < fieldsPerPage(); ++field) {
      const int id = fieldId(page, field);
      help.add(std::make_unique<aids::HelpEdit>(id, helpNumberOf(id)));
    }
  }
}

void DetailSpread::nameFields() {
  const std::span<const char* const> names = look().fieldNames;
  // Both bounds matter: with 8 fields and 6 names, fields 0 to 5 are named and the last two are
  // left alone, instead of reading past the end of the span.
  for (int field = 0; field < fieldsPerPage() && field < static_cast<int>(names.size()); ++field) {
    for (int page : {kLeft, kRight}) setAccessibleName(fieldId(page, field), names[field]);
  }
}

void DetailSpread::setUpColours() {
  const PageLook shown = look();
  setBackground(SchemeColor(aids::kDetailWindowBackground));
  const platform::Color labelsText = SchemeColor(aids::kDetailLabelsText);
  for (int id : {kLeftPage, kRightPage}) {
    setControlColors(id, labelsText, SchemeColor(aids::kDetailPages));
  }
  setControlColors(shown.toolBarFrame, labelsText, SchemeColor(aids::kDetailToolBar));
  const platform::Color labelsBack = SchemeColor(aids::kDetailLabelsBackground);
  // The range includes lastLabel: with 10 and 12 as its ends, controls 10, 11 and 12 are coloured.
  for (int id = shown.firstLabel; id <= shown.lastLabel; ++id) {
    setControlColors(id, labelsText, labelsBack);
  }
  for (int id : {kLeftPageLabel, kRightPageLabel}) {
    setControlColors(id, labelsText, labelsBack);
  }
  for (const FieldLook& field : shown.fields) {
    for (int page : {kLeft, kRight}) {
      setControlColors(fieldId(page, field.field), SchemeColor(field.text),
                       SchemeColor(field.back));
    }
  }
}

// Compares text, not value, so "5" against a stored "5.00" counts as a change. A page without a
// record compares with an empty string, so a blank amount there is no change. One differing page
// is enough.
bool DetailSpread::amountChanged() const {
  return std::ranges::any_of(std::initializer_list<int>{kLeft, kRight}, [this](int page) {
    const BookRecord* record = shownRecord(page);
    const std::string stored = record != nullptr ? record->field(amountField_) : "";
    return text(fieldId(page, amountField_)).substr(0, kComparedAmountLength) != stored;
  });
}

bool DetailSpread::storePage() {
  // Must be read before the store: afterwards the records may already hold the typed amounts, the
  // comparison would find no difference and the running totals would stay old.
  const bool recompute = amountChanged();
  beforeStore();
  const bool stored = storeGenericPage();
  // Runs after the store so that the sums use the new amounts, and also when the store reports
  // failure; the caller still gets the store's own result.
  if (recompute) recomputeTotals();
  return stored;
}

// Not a pure question: each call stores the page. The user is asked only when that store fails,
// and Yes then lets the caller go on.
bool DetailSpread::leavePageCheck() {
  if (storePage()) return true;
  platform::Beep();
  return platform::MessageBox(this, incompleteQuestion_, "WARNING", platform::Icon::Information,
                              platform::Buttons::YesNo) == platform::Answer::Yes;
}

// Returns true when the command was dealt with here, and false for an id that is left to the
// caller.
bool DetailSpread::pageCommand(int id, int notifyCode) {
  if (notifyCode == platform::notify::Clicked && id == spread::Record) {
    record();
    return true;
  }
  if (notifyCode == platform::notify::Clicked && id == spread::Calculator) {
    aids::OpenCalculator(this);
    return true;
  }
  if (id == spread::PrintLeft || id == spread::PrintRight) {
    printPage(id == spread::PrintLeft ? kLeft : kRight);
    return true;
  }
  return false;
}

void DetailSpread::printPage(int page) {
  // The controls' texts: the date as the page shows it, in the display form.
  std::vector<std::string> texts;
  for (int field = 0; field < fieldsPerPage(); ++field) {
    texts.push_back(text(fieldId(page, field)));
  }
  reports::PrintPage(this, texts);
}

void DetailSpread::record() {
  // Answering No ends the command here, before showPage could replace what the user typed.
  if (!leavePageCheck()) return;
  recomputeTotals();
  platform::Beep();
  std::this_thread::sleep_for(kPauseBetweenBeeps);
  platform::Beep();
  // The totals were recomputed in the records, so the page is shown again to bring them to the
  // controls.
  showPage();
}

void DetailSpread::openCalendar(int page) {
  aids::OpenCalendar(*this,
                     page == kLeft ? aids::CalendarTarget::First : aids::CalendarTarget::Second);
}

void DetailSpread::showHelp(int number) {
  aids::ShowHelp(this, number);
}

// The order is essential. With amounts 10, 5 and 20 and the 5 hidden, the last total must be 35;
// summing before the hidden entry returns would give 30. The filter goes last because it takes
// entries out of the collection again.
void RecomputeTotals(RecordCollection& book, int amountField, int totalField,
                     void (*applyFilter)(RecordCollection& book)) {
  aids::RestoreHiddenEntries(book);
  ComputeRunningTotals(book, amountField, totalField);
  applyFilter(book);
}

}  // namespace core
