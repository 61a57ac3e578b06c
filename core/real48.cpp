/*
 * Converts between double and the six-byte real by splitting a value into sign, exponent and
 * fraction. Both directions share one bias and fraction width, so these constants must change
 * together.
 */
#include "core/real48.h"

#include <cmath>

namespace core {
namespace {
constexpr int kBias = 129;
constexpr int kFractionBits = 39;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
}  // namespace

double Real48ToDouble(const Real48Bytes& bytes) {
  if (bytes[0] == 0) return 0.0;
  std::uint64_t fraction = 0;
  for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | bytes[i];
  bool negative = (fraction >> kFractionBits) & 1;
  fraction &= kFractionMask;
  double mantissa = 1.0 + std::ldexp(static_cast<double>(fraction), -kFractionBits);
  double value = std::ldexp(mantissa, bytes[0] - kBias);
  return negative ? -value : value;
}

Real48Bytes DoubleToReal48(double value) {
  Real48Bytes bytes{};
  if (value == 0.0 || std::isnan(value)) return bytes;
  bool negative = value < 0;
  int exponent;
  // For 1.0 this gives 0.5 and exponent 1; scaled becomes 2^39, the fraction 0 and the biased
  // exponent 129.
  double mantissa = std::frexp(std::fabs(value), &exponent);  // [0.5, 1)
  // As 1.f × 2^(exponent − 1), with the fraction rounded to 39 bits.
  std::uint64_t scaled =
      static_cast<std::uint64_t>(std::llround(std::ldexp(mantissa, kFractionBits + 1)));
  // A mantissa just below 1 can round up to 2^40; halving it and raising the exponent keeps the
  // value.
  if (scaled >> (kFractionBits + 1)) {  // rounding carried into a new bit
    scaled >>= 1;
    ++exponent;
  }
  int biased = exponent - 1 + kBias;
  // Exponent byte 0 is reserved for zero, so anything this small becomes zero.
  if (biased <= 0) return bytes;
  std::uint64_t fraction = scaled & kFractionMask;
  if (biased > 255) {
    biased = 255;
    fraction = kFractionMask;
  }
  if (negative) fraction |= std::uint64_t{1} << kFractionBits;
  bytes[0] = static_cast<std::uint8_t>(biased);
  for (int i = 1; i <= 5; ++i) {
    bytes[i] = static_cast<std::uint8_t>(fraction & 0xFF);
    fraction >>= 8;
  }
  return bytes;
}

}  // namespace core
