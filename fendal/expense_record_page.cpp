#include "fendal/expense_record_page.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "aids/calculator_dialog.h"
#include "aids/calendar_dialog.h"
#include "aids/call_dialog.h"
#include "aids/categories_dialog.h"
#include "aids/category_field.h"
#include "aids/color_scheme.h"
#include "aids/display_filter.h"
#include "aids/filters_dialog.h"
#include "aids/help_button.h"
#include "aids/help_dialog.h"
#include "aids/help_edit.h"
#include "aids/options.h"
#include "aids/register_category.h"
#include "aids/spine_bitmap.h"
#include "core/book_window.h"
#include "core/expense_record.h"
#include "core/running_total.h"
#include "fendal/detail_dialog.h"
#include "fendal/help_dialogs.h"
#include "platform/message_box.h"

namespace fendal {
namespace {

using core::FieldKind;
using core::kLeft;
using core::kRight;
namespace spread = core::spread;
namespace command = core::command;

// Only the first characters of a shown cost count when it is compared with the stored one.
constexpr std::size_t kComparedCostLength = 29;
constexpr auto kPauseBetweenBeeps = std::chrono::milliseconds(150);

bool IsPhoneCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '(' || c == ')' || c == '-';
}

// The nine fields of an entry, in field order.
std::vector<core::DetailField> ExpenseFields() {
  return {{detail::LeftDate, detail::RightDate, FieldKind::Date},
          {detail::LeftHeader, detail::RightHeader, FieldKind::Text},
          {detail::LeftDescription, detail::RightDescription, FieldKind::Text},
          {aids::kLeftCategoryField, aids::kRightCategoryField, FieldKind::Combo},
          {detail::LeftCost, detail::RightCost, FieldKind::Amount},
          {detail::LeftTotal, detail::RightTotal, FieldKind::Text},
          {detail::LeftOdometer, detail::RightOdometer, FieldKind::Amount},
          {detail::LeftPlace, detail::RightPlace, FieldKind::Text},
          {detail::LeftPhone, detail::RightPhone, FieldKind::Text, IsPhoneCharacter}};
}

struct FieldLook {
  int field;
  int limit;  // 0: the engine's or the control's own
  aids::ColorElement text;
  aids::ColorElement back;
};

constexpr FieldLook kFieldLooks[] = {
    {core::kExpenseDate, 0, aids::kDetailTopLineText, aids::kDetailTopLineBackground},
    {core::kExpenseHeader, 79, aids::kDetailTopLineText, aids::kDetailTopLineBackground},
    {core::kExpenseDescription, 4095, aids::kDetailOtherFieldsText,
     aids::kDetailOtherFieldsBackground},
    {core::kExpenseCost, 0, aids::kDetailOtherFieldsText, aids::kDetailOtherFieldsBackground},
    {core::kExpenseTotal, 11, aids::kDetailBalanceText, aids::kDetailBalanceBackground},
    {core::kExpenseOdometer, 0, aids::kDetailOtherFieldsText, aids::kDetailOtherFieldsBackground},
    {core::kExpensePlace, 4095, aids::kDetailOtherFieldsText, aids::kDetailOtherFieldsBackground},
    {core::kExpensePhone, aids::kPhoneLength, aids::kDetailOtherFieldsText,
     aids::kDetailOtherFieldsBackground},
};

// The buttons with right-click help; the fields carry it too.
constexpr int kHelpButtons[] = {
    command::Search,       spread::TableOfContents, spread::DeleteLeft, spread::DeleteRight,
    command::First,        command::Last,           spread::PageUp,     spread::PageDown,
    spread::PrintLeft,     spread::PrintRight,      command::New,       spread::CalendarLeft,
    spread::CalendarRight, detail::CallLeft,        detail::CallRight,  detail::Calculator,
    detail::Categories,    detail::Record};

platform::Color SchemeColor(aids::ColorElement element) {
  return aids::TheColorScheme().color(element);
}

}  // namespace

ExpenseRecordPage::ExpenseRecordPage(core::DataFile& dataFile, int index)
    : core::DetailSpread(DetailDialogTemplate(), ExpenseFields(), dataFile, index,
                         aids::CurrentDateFormat()) {}

void ExpenseRecordPage::setUp() {
  setUpHelp();
  setUpColours();
  for (const FieldLook& look : kFieldLooks) {
    if (look.limit == 0) continue;
    for (int page : {kLeft, kRight}) setTextLimit(fieldId(page, look.field), look.limit);
  }
  attach(core::kSpine,
         std::make_unique<aids::SpineBitmap>(aids::SpineBitmap::GapBetweenPages(*this)));
  aids::RefillCategoryFields(*this);
  core::DetailSpread::setUp();
}

void ExpenseRecordPage::setUpHelp() {
  for (int id : kHelpButtons) help_.add(std::make_unique<aids::HelpButton>(id, HelpNumberOf(id)));
  for (int page : {kLeft, kRight}) {
    for (int field = 0; field < core::kExpenseFieldCount; ++field) {
      const int id = fieldId(page, field);
      if (field == core::kExpenseCategory) {
        help_.add(std::make_unique<aids::CategoryField>(
            id, HelpNumberOf(id), SchemeColor(aids::kDetailOtherFieldsText),
            SchemeColor(aids::kDetailOtherFieldsBackground)));
      } else {
        help_.add(std::make_unique<aids::HelpEdit>(id, HelpNumberOf(id)));
      }
    }
  }
  help_.setUp(*this);
}

void ExpenseRecordPage::setUpColours() {
  setBackground(SchemeColor(aids::kDetailWindowBackground));
  const platform::Color labelsText = SchemeColor(aids::kDetailLabelsText);
  for (int id : {core::kLeftPage, core::kRightPage}) {
    setControlColors(id, labelsText, SchemeColor(aids::kDetailPages));
  }
  setControlColors(detail::ToolBarFrame, labelsText, SchemeColor(aids::kDetailToolBar));
  const platform::Color labelsBack = SchemeColor(aids::kDetailLabelsBackground);
  for (int id = detail::FirstLabel; id <= detail::LastLabel; ++id) {
    setControlColors(id, labelsText, labelsBack);
  }
  for (int id : {core::kLeftPageLabel, core::kRightPageLabel}) {
    setControlColors(id, labelsText, labelsBack);
  }
  for (const FieldLook& look : kFieldLooks) {
    for (int page : {kLeft, kRight}) {
      setControlColors(fieldId(page, look.field), SchemeColor(look.text), SchemeColor(look.back));
    }
  }
}

bool ExpenseRecordPage::recordCheck(const core::BookRecord& record) const {
  return core::IsAcceptableExpense(record);
}

bool ExpenseRecordPage::costChanged() const {
  return std::ranges::any_of(std::initializer_list<int>{kLeft, kRight}, [this](int page) {
    const core::BookRecord* record = shownRecord(page);
    const std::string stored = record != nullptr ? record->field(core::kExpenseCost) : "";
    return text(fieldId(page, core::kExpenseCost)).substr(0, kComparedCostLength) != stored;
  });
}

bool ExpenseRecordPage::storePage() {
  const bool recompute = costChanged();
  for (int page : {kLeft, kRight}) {
    aids::RegisterCategory(this, text(fieldId(page, core::kExpenseCategory)));
  }
  const bool stored = storeGenericPage();
  if (recompute) RecomputeRunningTotals(dataFile().records());
  return stored;
}

bool ExpenseRecordPage::leavePageCheck() {
  if (storePage()) return true;
  platform::Beep();
  return platform::MessageBox(this, kIncompleteEntryQuestion, "WARNING",
                              platform::Icon::Information,
                              platform::Buttons::YesNo) == platform::Answer::Yes;
}

// Record asks the leave-page question when an entry fails its check, so that an entry of the book
// is never dropped without the user being told; No keeps the page as typed.
void ExpenseRecordPage::record() {
  if (!leavePageCheck()) return;
  RecomputeRunningTotals(dataFile().records());
  platform::Beep();
  std::this_thread::sleep_for(kPauseBetweenBeeps);
  platform::Beep();
  showPage();
}

void ExpenseRecordPage::recordDeleted() {
  RecomputeRunningTotals(dataFile().records());
}

void ExpenseRecordPage::openCalendar(int page) {
  aids::OpenCalendar(*this,
                     page == kLeft ? aids::CalendarTarget::First : aids::CalendarTarget::Second);
}

void ExpenseRecordPage::showHelp(int number) {
  aids::ShowHelp(this, number);
}

void ExpenseRecordPage::call(int page) {
  const std::string phone = text(fieldId(page, core::kExpensePhone)).substr(0, aids::kPhoneLength);
  aids::CallNumber(this, phone, aids::ModemPortName(aids::TheOptions()));
}

void ExpenseRecordPage::command(int id, int notifyCode) {
  switch (id) {
    case detail::Record:
      return record();
    case detail::Calculator:
      aids::OpenCalculator(this);
      return;
    case detail::Categories:
      return aids::EditCategories(*this, dataFile().records());
    case detail::CallLeft:
    case detail::CallRight:
      return call(id == detail::CallLeft ? kLeft : kRight);
    default:
      core::DetailSpread::command(id, notifyCode);
  }
}

void ExpenseRecordPage::rightClick(int id, platform::Point screen) {
  if (!help_.rightClick(*this, id)) core::DetailSpread::rightClick(id, screen);
}

void RecomputeRunningTotals(core::RecordCollection& book) {
  aids::RestoreHiddenEntries(book);
  core::ComputeRunningTotals(book, core::kExpenseCost, core::kExpenseTotal);
  aids::ApplyExpenseFilter(book);
}

}  // namespace fendal
