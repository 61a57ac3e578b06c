#include "aids/bitmap_resources.h"

#include <cstdlib>

#include "aids/spine_bitmap.h"
#include "platform/drawing_context.h"

namespace aids {
namespace {

constexpr platform::Color kLeather{110, 52, 24};
constexpr platform::Color kGold{214, 176, 60};
constexpr platform::Color kCover{24, 64, 140};
constexpr platform::Color kPaper{250, 248, 236};
constexpr platform::Color kCarRed{200, 30, 30};

// Leather lit from the middle: dark at both edges.
platform::Color LeatherAt(int x) {
  const int fromMiddle = std::abs(2 * x - (kSpineWidth - 1));
  const int shade = 60 - fromMiddle * 60 / kSpineWidth;
  auto lift = [shade](int c) {
    return static_cast<std::uint8_t>(c + shade > 255 ? 255 : c + shade);
  };
  return {lift(kLeather.red), lift(kLeather.green), lift(kLeather.blue)};
}

// Two gold bands, one near each end, and a row of stitches between them.
void DrawBands(platform::DrawingContext& dc) {
  for (int top : {24, kSpineHeight - 34}) {
    dc.fill({3, top, kSpineWidth - 3, top + 3}, kGold);
    dc.fill({3, top + 7, kSpineWidth - 3, top + 10}, kGold);
  }
  for (int y = 46; y < kSpineHeight - 46; y += 8) {
    dc.fill({kSpineWidth / 2, y, kSpineWidth / 2 + 1, y + 4}, kGold);
  }
}

}  // namespace

platform::Bitmap SpinePicture() {
  platform::Bitmap picture(kSpineWidth, kSpineHeight);
  platform::DrawingContext dc(picture);
  for (int x = 0; x < kSpineWidth; ++x) dc.fill({x, 0, x + 1, kSpineHeight}, LeatherAt(x));
  DrawBands(dc);
  return picture;
}

// A blue book with white pages and a red car on its cover.
platform::Bitmap ProgramIcon() {
  platform::Bitmap icon(kIconSize, kIconSize, platform::kWhite);
  platform::DrawingContext dc(icon);
  dc.fill({0, 0, kIconSize, kIconSize}, kPaper);
  dc.fill({3, 2, 29, 30}, kCover);
  dc.fill({27, 4, 30, 29}, platform::kWhite);
  dc.fill({3, 2, 6, 30}, kLeather);
  dc.setPen(kCarRed);
  dc.setBrush(kCarRed);
  dc.polygon({{8, 19}, {11, 14}, {20, 14}, {24, 19}, {25, 23}, {8, 23}});
  dc.setPen(platform::kBlack);
  dc.setBrush(platform::kBlack);
  dc.rectangle({10, 22, 14, 26});
  dc.rectangle({19, 22, 23, 26});
  dc.fill({13, 16, 19, 19}, kPaper);
  return icon;
}

std::optional<platform::Bitmap> BookBitmap(int number) {
  if (number == kSpinePicture) return SpinePicture();
  return std::nullopt;
}

}  // namespace aids
