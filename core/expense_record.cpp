/*
 * Judges expense records and filters the characters of phone numbers.
 */
#include "core/expense_record.h"

namespace core {

bool IsAcceptableExpense(const BookRecord& record) {
  if (!record.isEmpty(kExpenseDate))
    return !record.isEmpty(kExpenseCategory) && !record.isEmpty(kExpenseCost);
  // Without a date, one filled field makes the record unacceptable.
  for (int i = 0; i < record.fieldCount(); ++i)
    if (!record.isEmpty(i)) return false;
  return true;
}

bool IsPhoneCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '(' || c == ')' || c == '-';
}

}  // namespace core
