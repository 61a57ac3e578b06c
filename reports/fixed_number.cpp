#include "reports/fixed_number.h"

#include <cmath>
#include <cstdio>

namespace reports {

namespace {
// Beyond this no chart or summary number is meaningful; it keeps the conversion defined.
constexpr double kLargest = 1e15;
}  // namespace

long long Round(double x) {
  if (std::isnan(x)) return 0;
  return std::llround(std::fmax(-kLargest, std::fmin(kLargest, x)));
}

std::string FixedText(double value, int decimals, int width) {
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::isfinite(value) ? std::round(value * scale) / scale : 0.0;
  char text[512];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, rounded);
  return text;
}

}  // namespace reports
