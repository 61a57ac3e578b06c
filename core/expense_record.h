#pragma once
// The expense book's entry: nine text fields.
#include "core/book_record.h"

namespace core {

enum ExpenseField {
  kExpenseDate = 0,
  kExpenseHeader = 1,
  kExpenseDescription = 2,
  kExpenseCategory = 3,
  kExpenseCost = 4,
  kExpenseTotal = 5,
  kExpenseOdometer = 6,
  kExpensePlace = 7,
  kExpensePhone = 8,
};
constexpr int kExpenseFieldCount = 9;

// Acceptable: a date with a category and a cost, or a wholly blank page (no date and nothing else).
bool IsAcceptableExpense(const BookRecord& record);
// The characters the phone field takes: digits, parentheses and hyphens.
bool IsPhoneCharacter(char c);

}  // namespace core
