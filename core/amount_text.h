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
// The cents of the text as FormatAmount shows it (AmountToCents of FormattedAmount), without
// building the shown text.
std::int32_t FormattedAmountCents(std::string_view text);
std::string CentsToAmount(std::int64_t cents);

// Reads a whole decimal number: optional sign, digits, optional "." and digits, optional exponent,
// blanks around it allowed. False when the text is not such a number.
bool ReadDecimal(const std::string& text, long double& value);

}  // namespace core
