#pragma once
// The rules of an amount edit (cost, odometer): accepted characters, the range check made before
// the detail spread closes, and the reformat when the focus leaves the field.
#include <string>

namespace core {

constexpr int kAmountFieldLimit = 11;
constexpr long kAmountFieldMin = 0;
constexpr long kAmountFieldMax = 999999;

// Digits, "+", "," and "."; any other typed character is refused without a message.
bool IsAmountCharacter(char c);
// Valid when the whole part (before the first ".", commas removed, empty counting 0) is a whole
// number from 0 to 999999.
bool AmountFieldValid(const std::string& text);
// "Value is not in the range 0 to 999999."
std::string AmountRangeErrorText();
// The text the field shows once the focus has left it: formatted when, commas removed, it reads as
// a number from 0 to 999999; otherwise as typed.
std::string AmountFieldOnLeave(const std::string& text);

}  // namespace core
