#pragma once
// The sixteen fixed colours from which every element of the book window takes its colour.
#include "platform/ui/color.h"

namespace aids {

constexpr int kPaletteSize = 16;
constexpr int kPaletteBlack = 15;

inline bool IsPaletteIndex(long long index) {
  return index >= 0 && index < kPaletteSize;
}
// The colour at `index` (0..15); any other index gives black.
platform::Color PaletteColor(int index);

}  // namespace aids
