#include "aids/bitmap_resources.h"

#include "aids/spine_bitmap.h"
#include "platform/ui/drawing_context.h"

namespace aids {
namespace {

constexpr platform::Color kLeather{110, 52, 24};
constexpr platform::Color kLitLeather{170, 112, 84};
constexpr platform::Color kGold{214, 176, 60};
constexpr platform::Color kPaper{250, 248, 236};
constexpr platform::Color kExpenseCover{24, 64, 140};
constexpr platform::Color kTripCover{28, 110, 52};
constexpr platform::Color kCarRed{200, 30, 30};
constexpr platform::Color kRoad{90, 90, 96};

// Two gold bands, one near each end, and a row of round stitches between them.
void DrawBands(platform::DrawingContext& dc) {
  for (int top : {24, kSpineHeight - 34}) {
    dc.fill({3, top, kSpineWidth - 3, top + 3}, kGold);
    dc.fill({3, top + 7, kSpineWidth - 3, top + 10}, kGold);
  }
  dc.setPen(kGold, 1, platform::PenStyle::None);
  dc.setBrush(kGold);
  for (int y = 46; y < kSpineHeight - 46; y += 8) {
    const platform::Rect stitch{kSpineWidth / 2 - 1, y, kSpineWidth / 2 + 2, y + 4};
    dc.pie(stitch, {stitch.left, y}, {stitch.left, y});
  }
}

// A closed book seen from the front: leather at its back, pages at its edge, in its cover colour.
void DrawBook(platform::DrawingContext& dc, platform::Color cover) {
  dc.fill({0, 0, kIconSize, kIconSize}, kPaper);
  dc.fill({3, 2, 29, 30}, cover);
  dc.fill({27, 4, 30, 29}, platform::kWhite);
  dc.fill({3, 2, 6, 30}, kLeather);
}

void DrawWheel(platform::DrawingContext& dc, platform::Rect bounds) {
  dc.pie(bounds, {bounds.left, bounds.top}, {bounds.left, bounds.top});
}

// A red car with its window and two wheels.
void DrawCar(platform::DrawingContext& dc) {
  dc.setPen(kCarRed);
  dc.setBrush(kCarRed);
  dc.polygon({{8, 19}, {11, 14}, {20, 14}, {24, 19}, {25, 23}, {8, 23}});
  dc.setPen(kPaper);
  dc.setBrush(kPaper);
  dc.polygon({{12, 18}, {13, 16}, {19, 16}, {21, 18}});
  dc.setPen(platform::kBlack);
  dc.setBrush(platform::kBlack);
  DrawWheel(dc, {10, 21, 15, 26});
  DrawWheel(dc, {18, 21, 23, 26});
}

// A road running into the distance, its middle line dashed.
void DrawRoad(platform::DrawingContext& dc) {
  dc.setPen(kRoad);
  dc.setBrush(kRoad);
  dc.polygon({{8, 28}, {15, 6}, {17, 6}, {25, 28}});
  dc.setPen(platform::kWhite);
  dc.setBrush(platform::kWhite);
  dc.polygon({{16, 26}, {17, 26}, {17, 21}, {16, 21}});
  dc.polygon({{16, 17}, {17, 17}, {17, 14}, {16, 14}});
  dc.polygon({{16, 11}, {17, 11}, {17, 9}, {16, 9}});
}

}  // namespace

platform::Bitmap SpinePicture(double ratio) {
  platform::Bitmap picture({kSpineWidth, kSpineHeight}, ratio);
  platform::DrawingContext dc(picture);
  dc.shade({0, 0, kSpineWidth, kSpineHeight}, kLeather, kLitLeather);
  DrawBands(dc);
  return picture;
}

// The expense book: a blue book with a red car on its cover. The trip book: a green one with a
// road.
platform::Bitmap ProgramIcon(IconOf program, double ratio) {
  platform::Bitmap icon({kIconSize, kIconSize}, ratio);
  platform::DrawingContext dc(icon);
  if (program == IconOf::Fendal) {
    DrawBook(dc, kExpenseCover);
    DrawCar(dc);
  } else {
    DrawBook(dc, kTripCover);
    DrawRoad(dc);
  }
  return icon;
}

platform::Bitmap ProgramIconOfSize(IconOf program, int pixels) {
  return ProgramIcon(program, static_cast<double>(pixels) / kIconSize);
}

std::vector<platform::Bitmap> ProgramIconSizes(IconOf program, std::span<const int> sizes) {
  std::vector<platform::Bitmap> icons;
  for (int pixels : sizes) icons.push_back(ProgramIconOfSize(program, pixels));
  return icons;
}

std::optional<platform::Bitmap> BookBitmap(int number, double ratio) {
  if (number == kSpinePicture) return SpinePicture(ratio);
  return std::nullopt;
}

}  // namespace aids
