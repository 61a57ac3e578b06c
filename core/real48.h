#pragma once
// The six-byte real: byte 0 the exponent biased by 129 (0 means zero), bytes 1..5 a 39-bit
// fraction with an implicit leading 1, least significant byte first, the sign in the top bit.
#include <array>
#include <cstdint>

namespace core {

using Real48Bytes = std::array<std::uint8_t, 6>;

double Real48ToDouble(const Real48Bytes& bytes);
// Rounds to the nearest value the format holds; values too large for it become the largest one of
// their sign, values too small (and NaN) become zero.
Real48Bytes DoubleToReal48(double value);

}  // namespace core
