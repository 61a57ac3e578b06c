#pragma once
// Numbers as the charts and the summary write them: rounded half away from zero, a point as the
// decimal separator, no thousands separator, padded on the left to a width (never cut).
#include <string>

namespace reports {

// The nearest integer, halves away from zero.
long long Round(double x);
// `value` rounded to `decimals` places, right-aligned in `width` characters.
std::string FixedText(double value, int decimals, int width);

}  // namespace reports
