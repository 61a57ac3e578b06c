#include "reports/charts/fixed_number.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace reports {

namespace {
// Beyond this no chart or summary number is meaningful; it keeps the conversion defined.
constexpr double kLargest = 1e15;

// Up to two decimals, a rounded value below this many hundredths is written from its integer
// digits, as printf would write it, without going through printf.
constexpr double kExactlyWritten = 1e15;
constexpr int kMostDigitDecimals = 2;

// Written from the last digit backwards.
std::string DigitsText(double scaled, int decimals, int width) {
  char digits[32];
  char* const end = digits + sizeof digits;
  char* at = end;
  auto magnitude = static_cast<unsigned long long>(std::fabs(scaled));
  for (int place = 0; place < decimals; ++place, magnitude /= 10)
    *--at = static_cast<char>('0' + magnitude % 10);
  if (decimals > 0) *--at = '.';
  do {
    *--at = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0);
  if (std::signbit(scaled)) *--at = '-';  // -0.0 too, as printf writes it
  const auto length = static_cast<std::size_t>(end - at);
  const std::size_t w = static_cast<std::size_t>(std::max(width, 0));
  std::string text(length < w ? w - length : 0, ' ');
  text.append(at, length);
  return text;
}

}  // namespace

long long Round(double x) {
  if (std::isnan(x)) return 0;
  return std::llround(std::fmax(-kLargest, std::fmin(kLargest, x)));
}

std::string FixedText(double value, int decimals, int width) {
  constexpr double kScales[kMostDigitDecimals + 1] = {1, 10, 100};
  const bool fewDecimals = decimals >= 0 && decimals <= kMostDigitDecimals;
  const double scale = fewDecimals ? kScales[decimals] : std::pow(10.0, decimals);
  const double scaled = std::isfinite(value) ? std::round(value * scale) : 0.0;
  if (fewDecimals && std::fabs(scaled) < kExactlyWritten)
    return DigitsText(scaled, decimals, width);
  const double rounded = scaled / scale;
  char text[512];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, rounded);
  return text;
}

}  // namespace reports
