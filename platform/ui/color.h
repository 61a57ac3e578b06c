/*
 * Holds a colour as three 8-bit channels, black by default, with equality by channel and a few
 * named greys.
 */
#pragma once
// An RGB colour.
#include <cstdint>

namespace platform {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};
constexpr Color kGrey{128, 128, 128};
constexpr Color kLightGrey{192, 192, 192};

}  // namespace platform
