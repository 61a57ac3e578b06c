#pragma once
// The book programs' own pictures, drawn here rather than read from files: the spine of the book
// (bitmap 1803, 35 x 382 pixels) and the program icons ("ICON_1"). Each is drawn for the pixel
// ratio asked, so that a dense screen gets a picture with its own detail, not an enlarged one.
#include <optional>
#include <span>
#include <vector>

#include "platform/ui/bitmap.h"

namespace aids {

constexpr int kSpineWidth = 35;
constexpr int kSpineHeight = 382;
// The icon is drawn on a square of 32 pixels, and in the sizes that desktops show.
constexpr int kIconSize = 32;

// Whose icon: the expense book's or the trip book's.
enum class IconOf { Fendal, Pathwik };

platform::Bitmap SpinePicture(double ratio = 1);
platform::Bitmap ProgramIcon(IconOf program, double ratio = 1);
// The icon `pixels` pixels square.
platform::Bitmap ProgramIconOfSize(IconOf program, int pixels);
// The icon in each of the sizes given, in pixels.
std::vector<platform::Bitmap> ProgramIconSizes(IconOf program, std::span<const int> sizes);
// The numbered pictures of the book window (none for a number it does not know).
std::optional<platform::Bitmap> BookBitmap(int number, double ratio);

}  // namespace aids
