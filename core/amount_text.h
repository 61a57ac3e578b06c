#pragma once
// Amounts are text with "," groups and two decimals (1,234.50), computed as counts of cents.
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

constexpr std::int32_t kMaxAmountCents = 99999999;  // 999,999.99

// Rewrites an amount text in its shown form: digits grouped by ",", exactly two decimals.
void FormatAmount(std::string& text);
std::string FormattedAmount(std::string text);

// Reads amount text (commas ignored) as cents, rounded half away from zero. Text that is not a
// number as a whole gives 0; values beyond 999,999.99 either way give ±99999999.
std::int32_t AmountToCents(std::string_view text);
std::string CentsToAmount(std::int64_t cents);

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
