#include "reports/fixed_number.h"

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

std::string DigitsText(double scaled, int decimals, int width) {
  const std::size_t places = static_cast<std::size_t>(decimals);
  std::string text = std::to_string(static_cast<long long>(std::fabs(scaled)));
  if (places > 0) {
    if (text.size() <= places) text.insert(0, places + 1 - text.size(), '0');
    text.insert(text.size() - places, 1, '.');
  }
  if (std::signbit(scaled)) text.insert(0, 1, '-');  // -0.0 too, as printf writes it
  const std::size_t w = static_cast<std::size_t>(std::max(width, 0));
  if (text.size() < w) text.insert(0, w - text.size(), ' ');
  return text;
}

}  // namespace

long long Round(double x) {
  if (std::isnan(x)) return 0;
  return std::llround(std::fmax(-kLargest, std::fmin(kLargest, x)));
}

std::string FixedText(double value, int decimals, int width) {
  const double scale = std::pow(10.0, decimals);
  const double scaled = std::isfinite(value) ? std::round(value * scale) : 0.0;
  if (decimals >= 0 && decimals <= kMostDigitDecimals && std::fabs(scaled) < kExactlyWritten) {
    return DigitsText(scaled, decimals, width);
  }
  const double rounded = scaled / scale;
  char text[512];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, rounded);
  return text;
}

}  // namespace reports
