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

// Amount text as it is mostly stored: an optional "-", digits (with "," anywhere before the point),
// and an optional point with digits after it. Such a text is read in one pass; any other text
// goes the general way.
struct PlainAmount {
  bool negative = false;
  std::int64_t whole = 0;  // saturated just above the cap
  int decimals = 0;        // the first three decimals as a number of thousandths
};

bool ReadPlainAmount(std::string_view text, bool commasAfterPoint, PlainAmount& amount) {
  constexpr std::int64_t kWholeCap = kMaxAmountCents / 100 + 1;
  constexpr int kPlaces = 3;
  const char* at = text.data();
  const char* const end = at + text.size();
  if (at != end && *at == '-') amount.negative = (++at, true);
  std::int64_t whole = 0;
  for (; at != end; ++at) {
    const unsigned digit = static_cast<unsigned char>(*at) - '0';
    if (digit < 10) {
      whole = std::min(whole * 10 + digit, kWholeCap);
    } else if (*at != ',') {
      break;
    }
  }
  amount.whole = whole;
  if (at == end) return true;
  if (*at != '.') return false;
  int decimals = 0, places = 0;
  for (++at; at != end; ++at) {
    const unsigned digit = static_cast<unsigned char>(*at) - '0';
    if (digit < 10) {
      if (places < kPlaces) decimals = decimals * 10 + static_cast<int>(digit), ++places;
    } else if (*at != ',' || !commasAfterPoint) {
      return false;
    }
  }
  for (; places < kPlaces; ++places) decimals *= 10;
  amount.decimals = decimals;
  return true;
}

std::int32_t CappedCents(const PlainAmount& amount, std::int64_t cents) {
  const auto capped = static_cast<std::int32_t>(std::min<std::int64_t>(cents, kMaxAmountCents));
  return amount.negative ? -capped : capped;
}

std::int32_t GeneralAmountToCents(std::string_view text) {
  std::string plain(text);
  std::erase(plain, ',');
  Decimal number;
  if (!ParseDecimal(plain, number)) return 0;
  bool beyondCap;
  std::int64_t cents = ToCentsSaturated(number, beyondCap);
  if (beyondCap) return number.negative ? -kMaxAmountCents : kMaxAmountCents;
  return static_cast<std::int32_t>(number.negative ? -cents : cents);
}

// Any text but the formatted form, kept apart so that the formatted form is read without them.
[[gnu::noinline]] std::int32_t OtherAmountToCents(std::string_view text) {
  PlainAmount a;
  if (!ReadPlainAmount(text, true, a)) return GeneralAmountToCents(text);
  return CappedCents(a, a.whole * 100 + (a.decimals + 5) / 10);
}

// FormatAmount cuts the decimals after the second, so nothing is rounded; a "," after the point
// would change which digits it keeps, and that text goes the long way.
[[gnu::noinline]] std::int32_t OtherFormattedAmountCents(std::string_view text) {
  PlainAmount a;
  if (!ReadPlainAmount(text, false, a)) return AmountToCents(FormattedAmount(std::string(text)));
  return CappedCents(a, a.whole * 100 + a.decimals / 10);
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

// Only a text that starts with its first significant digit (or is "0." and two decimals) comes
// out of FormatAmount as its cents are written: FormatAmount keeps zeros that follow a leading
// comma, and a capped text keeps its own digits.
std::string ShownAmount(std::string_view text) {
  const bool significantStart =
      !text.empty() && ((text[0] >= '1' && text[0] <= '9') || text.substr(0, 2) == "0.");
  if (std::int64_t cents;
      significantStart && ReadFormattedCents(text, cents) && cents < kMaxAmountCents) {
    return CentsToAmount(cents);
  }
  return FormattedAmount(std::string(text));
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

// Rounded half away from zero on the third decimal.
std::int32_t AmountToCents(std::string_view text) {
  if (std::int64_t cents; ReadFormattedCents(text, cents)) return static_cast<std::int32_t>(cents);
  return OtherAmountToCents(text);
}

std::int32_t FormattedAmountCents(std::string_view text) {
  if (std::int64_t cents; ReadFormattedCents(text, cents)) return static_cast<std::int32_t>(cents);
  return OtherFormattedAmountCents(text);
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
