#include "aids/palette.h"

#include <array>

namespace aids {
namespace {

constexpr std::array<platform::Color, kPaletteSize> kPalette{{
    {255, 255, 255},  // white
    {192, 192, 192},  // light grey
    {0, 255, 255},    // cyan
    {255, 255, 0},    // yellow
    {0, 255, 0},      // green
    {255, 0, 0},      // red
    {0, 0, 255},      // blue
    {255, 0, 255},    // magenta
    {128, 0, 0},      // dark red
    {128, 128, 0},    // olive
    {0, 128, 0},      // dark green
    {0, 128, 128},    // teal
    {0, 0, 128},      // navy
    {128, 0, 128},    // purple
    {128, 128, 128},  // grey
    {0, 0, 0},        // black
}};

}  // namespace

platform::Color PaletteColor(int index) {
  return IsPaletteIndex(index) ? kPalette[static_cast<std::size_t>(index)] : platform::kBlack;
}

}  // namespace aids
