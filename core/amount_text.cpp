#include "core/amount_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace core {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A decimal number split into its significant digits and a power of ten: value = digits × 10^scale.
struct Decimal {
  bool negative = false;
  std::string digits;  // without leading zeros; empty for zero
  long scale = 0;
};

bool ParseDecimal(const std::string& text, Decimal& number) {
  std::size_t i = 0, n = text.size();
  auto skipBlanks = [&] {
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  skipBlanks();
  if (i < n && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';
  bool anyDigit = false;
  for (; i < n && IsDigit(text[i]); ++i, anyDigit = true) number.digits += text[i];
  if (i < n && text[i] == '.') {
    for (++i; i < n && IsDigit(text[i]); ++i, anyDigit = true) {
      number.digits += text[i];
      --number.scale;
    }
  }
  if (!anyDigit) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    if (i >= n || !IsDigit(text[i])) return false;
    long exponent = 0;
    for (; i < n && IsDigit(text[i]); ++i)
      exponent = std::min(exponent * 10 + (text[i] - '0'), 100000L);
    number.scale += negativeExponent ? -exponent : exponent;
  }
  skipBlanks();
  if (i != n) return false;
  std::size_t firstSignificant = number.digits.find_first_not_of('0');
  number.digits.erase(
      0, firstSignificant == std::string::npos ? number.digits.size() : firstSignificant);
  return true;
}

// The number × 100 in whole cents, rounded half away from zero, saturated at kMaxAmountCents + 1
// so that "more than the cap" stays visible.
std::int64_t ToCentsSaturated(const Decimal& number, bool& beyondCap) {
  const std::int64_t kSaturated = std::int64_t{kMaxAmountCents} + 1;
  long scale = number.scale + 2;
  long length = static_cast<long>(number.digits.size());
  beyondCap = false;
  if (length == 0) return 0;
  long wholeDigits = length + scale;  // digits before the decimal point of the cents value
  if (wholeDigits > 9) {
    beyondCap = true;
    return kSaturated;
  }
  std::int64_t cents = 0;
  for (long k = 0; k < std::max(wholeDigits, 0L); ++k)
    cents = cents * 10 + (k < length ? number.digits[static_cast<std::size_t>(k)] - '0' : 0);
  bool remainder = false;
  if (wholeDigits >= 0 && wholeDigits < length) {
    remainder = number.digits.find_first_not_of('0', static_cast<std::size_t>(wholeDigits)) !=
                std::string::npos;
    if (number.digits[static_cast<std::size_t>(wholeDigits)] >= '5') ++cents;
  } else if (wholeDigits < 0) {
    remainder = true;
  }
  if (cents > kMaxAmountCents || (cents == kMaxAmountCents && remainder)) beyondCap = true;
  return std::min(cents, kSaturated);
}

// The amount as it is typed and stored: an optional sign, digits with "," anywhere among them
// and at most two decimals, and nothing else. Such a text reads without the general parse; false
// for every other text, which takes that parse.
bool ReadPlainAmount(std::string_view text, std::int32_t& cents) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto skipCommas = [&] {
    while (i < n && text[i] == ',') ++i;
  };
  skipCommas();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;  // the whole part, then the cents
  bool anyDigit = false;
  for (skipCommas(); i < n && IsDigit(text[i]); ++i, skipCommas()) {
    value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), kMaxAmountCents + std::int64_t{1});
    anyDigit = true;
  }
  value *= 100;
  if (i < n && text[i] == '.') {
    int decimals = 0;
    for (++i, skipCommas(); i < n && IsDigit(text[i]); ++i, skipCommas(), anyDigit = true) {
      if (++decimals > 2) return false;
      value += (text[i] - '0') * (decimals == 1 ? 10 : 1);
    }
  }
  if (i != n || !anyDigit) return false;
  value = std::min<std::int64_t>(value, kMaxAmountCents);
  cents = static_cast<std::int32_t>(negative ? -value : value);
  return true;
}

}  // namespace

void FormatAmount(std::string& text) {
  if (text.empty()) {
    text = "0.00";
    return;
  }
  while (text.size() > 1 && text[0] == '0') text.erase(0, 1);
  std::size_t point = text.find('.');
  if (point == std::string::npos) {
    text += ".00";
  } else {
    std::size_t after = text.size() - point - 1;
    if (after == 0)
      text += "00";
    else if (after == 1)
      text += "0";
    else if (after > 2)
      text.resize(point + 3);
  }
  std::erase_if(text, [](char c) { return !IsDigit(c) && c != '-' && c != '.'; });
  point = std::min(text.find('.'), text.size());
  std::size_t wholeStart = (!text.empty() && text[0] == '-') ? 1 : 0;
  for (std::size_t at = point; at > wholeStart + 3; at -= 3) text.insert(at - 3, 1, ',');
  if (!text.empty() && text[0] == '.') text.insert(0, 1, '0');
}

std::string FormattedAmount(std::string text) {
  FormatAmount(text);
  return text;
}

bool ReadDecimal(const std::string& text, long double& value) {
  Decimal number;
  if (!ParseDecimal(text, number)) return false;
  long exponent = number.scale + static_cast<long>(number.digits.size());
  if (exponent > 4000) {
    value = HUGE_VALL;
  } else {
    value = 0;
    for (char c : number.digits) value = value * 10 + (c - '0');
    value *= std::pow(10.0L, static_cast<long double>(std::max(number.scale, -5000L)));
  }
  if (number.negative) value = -value;
  return true;
}

std::int32_t AmountToCents(std::string_view text) {
  std::int32_t cents;
  if (ReadPlainAmount(text, cents)) return cents;
  std::string plain(text);
  std::erase(plain, ',');
  Decimal number;
  if (!ParseDecimal(plain, number)) return 0;
  bool beyondCap;
  std::int64_t saturated = ToCentsSaturated(number, beyondCap);
  if (beyondCap) return number.negative ? -kMaxAmountCents : kMaxAmountCents;
  return static_cast<std::int32_t>(number.negative ? -saturated : saturated);
}

std::string CentsToAmount(std::int64_t cents) {
  return std::string(AmountText(cents).view());
}

// Written from the last decimal backwards: two decimals, the point, the whole part in groups of
// three, the sign.
AmountText::AmountText(std::int64_t cents) {
  const bool negative = cents < 0;
  std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  char* at = bytes_ + kLongest;
  for (int decimal = 0; decimal < 2; ++decimal, magnitude /= 10)
    *--at = static_cast<char>('0' + magnitude % 10);
  *--at = '.';
  for (int digits = 0;; ++digits, magnitude /= 10) {
    if (digits > 0 && digits % 3 == 0) *--at = ',';
    *--at = static_cast<char>('0' + magnitude % 10);
    if (magnitude < 10) break;
  }
  if (negative) *--at = '-';
  first_ = at;
}

}  // namespace core
