#pragma once
// Amounts are text with "," groups and two decimals (1,234.50), computed as counts of cents.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

constexpr std::int32_t kMaxAmountCents = 99999999;  // 999,999.99

// Rewrites an amount text in its shown form: digits grouped by ",", exactly two decimals.
void FormatAmount(std::string& text);
std::string FormattedAmount(std::string text);
// The same shown form of a text that stays where it lies: a text in the form FormatAmount
// writes (see ReadFormattedCents) is written again from its cents.
std::string ShownAmount(std::string_view text);

// Reads amount text (commas ignored) as cents, rounded half away from zero. Text that is not a
// number as a whole gives 0; values beyond 999,999.99 either way give ±99999999.
std::int32_t AmountToCents(std::string_view text);
// The cents of the text as FormatAmount shows it (AmountToCents of FormattedAmount), without
// building the shown text.
std::int32_t FormattedAmountCents(std::string_view text);
std::string CentsToAmount(std::int64_t cents);

// Reads a text in the form FormatAmount writes ("1,234.56": digits and commas, the point, two
// decimals; a whole part of at most 12 characters, which cannot overflow) as cents, capped at
// the largest amount. False for any other text. AmountToCents and FormattedAmountCents read this
// form as it does, with no third decimal to round; inlined for passes over a whole book.
inline bool ReadFormattedCents(std::string_view text, std::int64_t& cents) {
  constexpr std::size_t kLongest = 15;
  const std::size_t n = text.size();
  if (n < 3 || n > kLongest) return false;
  const auto* at = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned char* point = at + n - 3;
  const unsigned tens = point[1] - 0u - '0';
  const unsigned units = point[2] - 0u - '0';
  if ((*point != '.') | (tens > 9) | (units > 9)) return false;
  std::uint64_t whole = 0;
  for (; at != point; ++at) {
    const unsigned digit = *at - 0u - '0';
    if (digit < 10) {
      whole = whole * 10 + digit;
    } else if (*at != ',') {
      return false;
    }
  }
  cents = static_cast<std::int64_t>(
      std::min<std::uint64_t>(whole * 100 + tens * 10 + units, kMaxAmountCents));
  return true;
}

// The text CentsToAmount gives, built in place without taking memory: for a pass over a whole
// book that reads and writes one amount per entry.
class AmountText {
 public:
  explicit AmountText(std::int64_t cents);
  std::string_view view() const { return {first_, static_cast<std::size_t>(end() - first_)}; }

 private:
  // The longest text, that of the lowest 64-bit count: "-92,233,720,368,547,758.08".
  static constexpr int kLongest = 26;
  const char* end() const { return bytes_ + kLongest; }

  char bytes_[kLongest];
  const char* first_;
};

// Reads a whole decimal number: optional sign, digits, optional "." and digits, optional exponent,
// blanks around it allowed. False when the text is not such a number.
bool ReadDecimal(const std::string& text, long double& value);

}  // namespace core
