/*
 * Describes the two books as tables, so that code reading a book can work from column kinds and
 * names instead of field numbers. RolesOf turns a table into the roles its columns play, and
 * FindColumn looks one up by name. Both hand out pointers into the table they were given, which
 * must stay alive and unchanged while those are in use.
 */
#include "books_cli/book_columns.h"

#include "aids/call_dialog.h"
#include "aids/category_list.h"
#include "core/amount_field.h"
#include "core/date_field.h"
#include "core/expense_record.h"
#include "core/record_collection.h"
#include "core/trip_record.h"

namespace books_cli {

// The fifth value is `required` and the sixth `multiLine`. Besides its use for import, `required`
// tells Cost from Odometer State, which are both of kind Amount; changing it on either changes
// their roles.
BookColumns ExpenseColumns() {
  using K = ColumnKind;
  return {
      {"Entry Date", core::kExpenseDate, K::Date, core::kDateFieldLimit, true},
      {"Note Header", core::kExpenseHeader, K::Text, core::kHeaderLimit, false},
      {"Service/Purchase Description", core::kExpenseDescription, K::Text, core::kLongTextLimit,
       false, true},
      {"Category", core::kExpenseCategory, K::Text, aids::kCategoryTextLimit, true},
      {"Cost", core::kExpenseCost, K::Amount, core::kAmountFieldLimit, true},
      {"Total", core::kExpenseTotal, K::Total, core::kAmountFieldLimit, false},
      {"Odometer State", core::kExpenseOdometer, K::Amount, core::kAmountFieldLimit, false},
      {"Place Name and Address", core::kExpensePlace, K::Text, core::kLongTextLimit, false, true},
      {"Phone", core::kExpensePhone, K::Text, aids::kPhoneLength, false},
  };
}

BookColumns TripColumns() {
  using K = ColumnKind;
  return {
      {"Trip Date", core::kTripDate, K::Date, core::kDateFieldLimit, true},
      {"Trip Name", core::kTripName, K::Text, core::kHeaderLimit, true},
      {"Notes", core::kTripNotes, K::Text, core::kLongTextLimit, false, true},
      {"Distance", core::kTripDistance, K::Amount, core::kAmountFieldLimit, true},
      {"Total", core::kTripTotal, K::Total, core::kAmountFieldLimit, false},
  };
}

// The second text of each pair must be the name of a column in ExpenseColumns. Several common
// names may lead to one column.
std::vector<CommonName> ExpenseCommonNames() {
  return {
      {"Date", "Entry Date"},
      {"Odometer", "Odometer State"},
      {"Mileage", "Odometer State"},
      {"Cost", "Cost"},
      {"Amount", "Cost"},
      {"Price", "Cost"},
      {"Description", "Service/Purchase Description"},
      {"Notes", "Note Header"},
      {"Category", "Category"},
      {"Type", "Category"},
      {"Place", "Place Name and Address"},
      {"Location", "Place Name and Address"},
      {"Phone", "Phone"},
  };
}

// The same word can mean another column here: "Mileage" is the distance of a trip, but the
// odometer in the expense book.
std::vector<CommonName> TripCommonNames() {
  return {
      {"Date", "Trip Date"},  {"Name", "Trip Name"},     {"Description", "Notes"},
      {"Notes", "Notes"},     {"Distance", "Distance"},  {"Mileage", "Distance"},
      {"Place", "Trip Name"}, {"Location", "Trip Name"},
  };
}

ColumnRoles RolesOf(const BookColumns& columns) {
  ColumnRoles roles;
  for (const BookColumn& column : columns) {
    switch (column.kind) {
      case ColumnKind::Date:
        roles.date = &column;
        break;
      // A required amount becomes the one that is summed, any other the reading. If two columns
      // claim one role, the later wins.
      case ColumnKind::Amount:
        (column.required ? roles.amount : roles.reading) = &column;
        break;
      case ColumnKind::Total:
        roles.total = &column;
        break;
      case ColumnKind::Text:
        break;
    }
  }
  // The category is of kind Text like other columns, so only its name tells it apart; the trip
  // book has none and the role stays null.
  roles.category = FindColumn(columns, "Category");
  return roles;
}

const BookColumn* FindColumn(const BookColumns& columns, const std::string& name) {
  for (const BookColumn& column : columns) {
    if (core::CompareFieldTexts(column.name, name) == 0) return &column;
  }
  return nullptr;
}

}  // namespace books_cli
