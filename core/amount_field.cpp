/*
 * Checks and reformats the text of an amount edit. AmountFieldValid looks only at the whole part,
 * whereas AmountFieldOnLeave reads the complete number and returns the text untouched when it does
 * not fit.
 */
#include "core/amount_field.h"

#include <algorithm>
#include <cstdio>

#include "core/amount_text.h"

namespace core {

bool IsAmountCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '+' || c == ',' || c == '.';
}

bool AmountFieldValid(const std::string& text) {
  std::string whole = text.substr(0, text.find('.'));
  std::erase(whole, ',');
  // A lone "+" is refused, but an empty whole part, as in .50, passes as zero.
  if (!whole.empty() && whole[0] == '+')
    whole.erase(0, 1);
  else if (whole.empty())
    return true;
  if (whole.empty() || whole.size() > 12) return false;
  if (!std::all_of(whole.begin(), whole.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  long value = std::stol(whole);
  return value >= kAmountFieldMin && value <= kAmountFieldMax;
}

std::string AmountRangeErrorText() {
  char text[64];
  std::snprintf(text, sizeof text, "Value is not in the range %ld to %ld.", kAmountFieldMin,
                kAmountFieldMax);
  return text;
}

std::string AmountFieldOnLeave(const std::string& text) {
  std::string plain = text;
  std::erase(plain, ',');
  long double value;
  // ReadDecimal comes first, since `value` is unset when it fails.
  if (!ReadDecimal(plain, value) || value < kAmountFieldMin || value > kAmountFieldMax) return text;
  return FormattedAmount(plain);
}

}  // namespace core
