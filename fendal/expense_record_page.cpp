/*
 * Fits the general two-page detail spread to expense entries. The constructor gives the base class
 * the dialog, the field list and the cost field, and the overrides supply looks, help, the record
 * check and the work done before a store. Commands for categories and calls are handled here, and
 * the rest go on to the base class. The running totals are computed by one free function that the
 * page and the book window share.
 */
#include "fendal/expense_record_page.h"

#include <algorithm>

#include "aids/call_dialog.h"
#include "aids/categories_dialog.h"
#include "aids/category_field.h"
#include "aids/display_filter.h"
#include "aids/filters_dialog.h"
#include "aids/help_button.h"
#include "aids/help_edit.h"
#include "aids/register_category.h"
#include "book/book_window.h"
#include "core/expense_record.h"
#include "fendal/detail_dialog.h"
#include "fendal/help_dialogs.h"

namespace fendal {
namespace {

using core::FieldKind;
using core::kLeft;
using core::kRight;
namespace spread = core::spread;
namespace command = core::command;

// The nine fields of an entry, in field order.
std::vector<core::DetailField> ExpenseFields() {
  // Each row pairs the left and right control of one field, and its position is the field number,
  // counted from 0: the date is 0 and the phone is 8. Moving a row would make fieldId return the
  // wrong control for a core::kExpense... number. The phone row also carries a character test.
  return {{detail::LeftDate, detail::RightDate, FieldKind::Date},
          {detail::LeftHeader, detail::RightHeader, FieldKind::Text},
          {detail::LeftDescription, detail::RightDescription, FieldKind::Text},
          {aids::kLeftCategoryField, aids::kRightCategoryField, FieldKind::Combo},
          {detail::LeftCost, detail::RightCost, FieldKind::Amount},
          {detail::LeftTotal, detail::RightTotal, FieldKind::Text},
          {detail::LeftOdometer, detail::RightOdometer, FieldKind::Amount},
          {detail::LeftPlace, detail::RightPlace, FieldKind::Text},
          {detail::LeftPhone, detail::RightPhone, FieldKind::Text, core::IsPhoneCharacter}};
}

// Each row names its field by number, so the rows need not cover them all. The category has no row
// here because addHelpControls passes its colours to the CategoryField it creates.
constexpr core::FieldLook kFieldLooks[] = {
    {core::kExpenseDate, 0, aids::kDetailTopLineText, aids::kDetailTopLineBackground},
    {core::kExpenseHeader, core::kHeaderLimit, aids::kDetailTopLineText,
     aids::kDetailTopLineBackground},
    {core::kExpenseDescription, core::kLongTextLimit, aids::kDetailOtherFieldsText,
     aids::kDetailOtherFieldsBackground},
    {core::kExpenseCost, 0, aids::kDetailOtherFieldsText, aids::kDetailOtherFieldsBackground},
    {core::kExpenseTotal, 11, aids::kDetailBalanceText, aids::kDetailBalanceBackground},
    {core::kExpenseOdometer, 0, aids::kDetailOtherFieldsText, aids::kDetailOtherFieldsBackground},
    {core::kExpensePlace, core::kLongTextLimit, aids::kDetailOtherFieldsText,
     aids::kDetailOtherFieldsBackground},
    {core::kExpensePhone, aids::kPhoneLength, aids::kDetailOtherFieldsText,
     aids::kDetailOtherFieldsBackground},
};

// The fields as their labels on the page name them; the date field, which has none, as the
// table of contents' column does.
constexpr const char* kFieldNames[] = {
    "Date",  "Note Header",    "Service/Purchase Description", "Category", "Cost",
    "Total", "Odometer State", "Place Name and Address",       "Phone"};

// The buttons with right-click help; the fields carry it too.
constexpr int kHelpButtons[] = {
    command::Search,       spread::TableOfContents, spread::DeleteLeft, spread::DeleteRight,
    command::First,        command::Last,           spread::PageUp,     spread::PageDown,
    spread::PrintLeft,     spread::PrintRight,      command::New,       spread::CalendarLeft,
    spread::CalendarRight, detail::CallLeft,        detail::CallRight,  core::spread::Calculator,
    detail::Categories,    core::spread::Record};

// Reads the scheme at the time of the call, so a control gets the colours in force when it is
// made.
platform::Color SchemeColor(aids::ColorElement element) {
  return aids::TheColorScheme().color(element);
}

}  // namespace

// The options block is kept by reference, not copied, so it must outlive the page. In return, a
// port chosen later in the options dialog applies to the next call from a page that is already
// open.
ExpenseRecordPage::ExpenseRecordPage(core::DataFile& dataFile, int index,
                                     const ExpenseBookOptions& options)
    : core::DetailSpread(DetailDialogTemplate(), ExpenseFields(), dataFile, index,
                         core::kExpenseCost, kIncompleteEntryQuestion),
      options_(options) {}

// Both arrays have static storage, so the look may go on referring to them after this returns.
// kFieldNames is matched by position and therefore needs all nine names in field order, the
// category included.
core::PageLook ExpenseRecordPage::look() const {
  return {kFieldLooks, detail::ToolBarFrame, detail::FirstLabel, detail::LastLabel, kFieldNames};
}

void ExpenseRecordPage::beforeFirstShow() {
  aids::RefillCategoryFields(*this);
}

void ExpenseRecordPage::addHelpControls(aids::HelpControls& help) {
  // Help is looked up by number rather than by control id, so detail::CallRight is added under the
  // help number of detail::CallLeft.
  for (int id : kHelpButtons) help.add(std::make_unique<aids::HelpButton>(id, HelpNumberOf(id)));
  core::DetailSpread::addHelpControls(help);
  // The category fields show their help on every part of them.
  for (int page : {kLeft, kRight}) {
    const int id = fieldId(page, core::kExpenseCategory);
    help.add(std::make_unique<aids::CategoryField>(
        id, HelpNumberOf(id), SchemeColor(aids::kDetailOtherFieldsText),
        SchemeColor(aids::kDetailOtherFieldsBackground)));
  }
}

int ExpenseRecordPage::helpNumberOf(int id) const {
  return HelpNumberOf(id);
}

// The command line uses the same test for its entries, so a change to the rule reaches both.
bool ExpenseRecordPage::recordCheck(const core::BookRecord& record) const {
  return core::IsAcceptableExpense(record);
}

void ExpenseRecordPage::beforeStore() {
  for (int page : {kLeft, kRight}) {
    // Both pages are registered on every store, whether or not their category is new. The text is
    // read from the controls, so this has to happen while they still show the entry.
    aids::RegisterCategory(this, text(fieldId(page, core::kExpenseCategory)));
  }
}

void ExpenseRecordPage::recomputeTotals() {
  RecomputeRunningTotals(dataFile().records());
}

void ExpenseRecordPage::call(int page) {
  // The cut matches the length limit in the phone's row of kFieldLooks. An empty field gives an
  // empty string, which is still passed on to CallNumber.
  const std::string phone = text(fieldId(page, core::kExpensePhone)).substr(0, aids::kPhoneLength);
  aids::CallNumber(this, phone, ModemPortName(options_));
}

void ExpenseRecordPage::command(int id, int notifyCode) {
  switch (id) {
    case detail::Categories:
      return aids::EditCategories(*this, dataFile().records());
    case detail::CallLeft:
    case detail::CallRight:
      return call(id == detail::CallLeft ? kLeft : kRight);
    default:
      // Without this hand-over the spread's other commands, such as paging and deleting, would do
      // nothing on this page.
      core::DetailSpread::command(id, notifyCode);
  }
}

// Sums the cost field into the total field, and passes the expense filter along to be applied with
// the new totals. The command line calls this too, so it must not depend on an open window.
void RecomputeRunningTotals(core::RecordCollection& book) {
  core::RecomputeTotals(book, core::kExpenseCost, core::kExpenseTotal, aids::ApplyExpenseFilter);
}

}  // namespace fendal
