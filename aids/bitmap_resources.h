#pragma once
// The book programs' own pictures, drawn here rather than read from files: the spine of the book
// (bitmap 1803, 35 x 382 pixels) and the program icon ("ICON_1").
#include <optional>

#include "platform/bitmap.h"

namespace aids {

constexpr int kSpineWidth = 35;
constexpr int kSpineHeight = 382;
constexpr int kIconSize = 32;

platform::Bitmap SpinePicture();
platform::Bitmap ProgramIcon();
// The numbered pictures of the book window (none for a number it does not know).
std::optional<platform::Bitmap> BookBitmap(int number);

}  // namespace aids
