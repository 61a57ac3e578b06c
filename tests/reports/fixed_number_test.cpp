/*
 * Compares `FixedText` with a reference built on `snprintf`, for chosen and random values, several
 * decimals and widths. The seed is fixed, so a failure can be repeated.
 */
#include "reports/charts/fixed_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace reports {
namespace {

// What printf writes of the value rounded half away from zero.
std::string Printed(double value, int decimals, int width) {
  const double scale = std::pow(10.0, decimals);
  // Rounding comes first because printf alone would turn 0.25 into 0.2 at one decimal, where half
  // away from zero gives 0.3. Infinity and NaN count as 0.
  const double rounded = std::isfinite(value) ? std::round(value * scale) / scale : 0.0;
  char text[512];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, rounded);
  return text;
}

TEST(FixedText, WritesWhatPrintfWritesOfTheRoundedValue) {
  std::vector<double> values = {0,     -0.0,   0.05,  -0.05, 0.04,  -0.04,  0.25,
                                2.5,   -2.5,   99.95, 100,   1e14,  -1e14,  1e16,
                                45.25, 33.333, 0.001, 0.005, 0.015, 1234.5, 999.995};
  values.push_back(std::numeric_limits<double>::infinity());
  values.push_back(std::numeric_limits<double>::quiet_NaN());
  std::mt19937 random(13);
  std::uniform_real_distribution<double> spread(-1e6, 1e6);
  for (int i = 0; i < 2000; ++i) {
    values.push_back(spread(random));
    // A whole number divided by 200 is a multiple of 0.005, so odd ones lie halfway between two
    // values of two decimals.
    values.push_back(std::round(spread(random)) / 200);  // halves of the last place
  }
  for (double value : values) {
    for (int decimals : {0, 1, 2, 3}) {
      for (int width : {0, 4, 12}) {
        ASSERT_EQ(FixedText(value, decimals, width), Printed(value, decimals, width))
            << value << " " << decimals << " " << width;
      }
    }
  }
  EXPECT_EQ(FixedText(5, 1, 4), " 5.0");
  EXPECT_EQ(FixedText(-0.04, 1, 4), "-0.0");
  EXPECT_EQ(FixedText(3, 2, 12), "        3.00");
}

}  // namespace
}  // namespace reports
