// The book's own pictures at the densities of today's screens: each is drawn anew for the pixel
// ratio, so at ratio 2 it holds twice the pixels each way and has detail of its own.
#include "aids/bitmap_resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "aids/bitmap_button.h"
#include "platform/ui/drawing_context.h"

namespace {

struct Difference {
  int pixelsDiffering = 0;
  double meanPerChannel = 0;
};

// `fine` (ratio 2) against `coarse` (ratio 1) enlarged by repeating each pixel: an enlarged copy
// differs nowhere; a redrawn picture differs in places but looks the same on the whole.
Difference AgainstEnlarged(const platform::Bitmap& fine, const platform::Bitmap& coarse) {
  Difference d;
  long total = 0;
  const platform::Size pixels = fine.pixelSize();
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      const platform::Color a = fine.pixel(x, y);
      const platform::Color b = coarse.pixel(x / 2, y / 2);
      const int channels =
          std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
      d.pixelsDiffering += channels != 0;
      total += channels;
    }
  }
  d.meanPerChannel = static_cast<double>(total) / (3.0 * pixels.width * pixels.height);
  return d;
}

struct Picture {
  const char* name;
  platform::Bitmap (*draw)(double ratio);
};

const Picture kPictures[] = {
    {"spine", [](double r) { return aids::SpinePicture(r); }},
    {"expense book icon", [](double r) { return aids::ProgramIcon(aids::IconOf::Fendal, r); }},
    {"trip book icon", [](double r) { return aids::ProgramIcon(aids::IconOf::Pathwik, r); }},
};

TEST(Pictures, AtRatioTwoHoldTwiceThePixelsAndDetailOfTheirOwn) {
  for (const Picture& picture : kPictures) {
    SCOPED_TRACE(picture.name);
    const platform::Bitmap coarse = picture.draw(1);
    const platform::Bitmap fine = picture.draw(2);
    EXPECT_EQ(fine.size(), coarse.size());
    EXPECT_EQ(fine.pixelSize(),
              (platform::Size{2 * coarse.pixelSize().width, 2 * coarse.pixelSize().height}));
    const Difference d = AgainstEnlarged(fine, coarse);
    EXPECT_GT(d.pixelsDiffering, fine.pixelSize().width) << "an enlarged copy";
    EXPECT_LT(d.meanPerChannel, 12.0) << "not the same picture";
  }
}

TEST(Pictures, TheIconComesInEveryDesktopSizeAndEachProgramHasItsOwn) {
  for (int pixels : platform::kDesktopIconSizes) {
    const platform::Bitmap icon = aids::ProgramIconOfSize(aids::IconOf::Pathwik, pixels);
    EXPECT_EQ(icon.pixelSize(), (platform::Size{pixels, pixels}));
  }
  EXPECT_EQ(aids::ProgramIconSizes(aids::IconOf::Fendal, platform::kWindowIconSizes).size(),
            std::size(platform::kWindowIconSizes));
  const platform::Bitmap expenses = aids::ProgramIcon(aids::IconOf::Fendal);
  const platform::Bitmap trips = aids::ProgramIcon(aids::IconOf::Pathwik);
  EXPECT_GT(AgainstEnlarged(aids::ProgramIcon(aids::IconOf::Fendal, 2), trips).meanPerChannel,
            20.0);
  EXPECT_NE(expenses.pixel(16, 10), trips.pixel(16, 10));
}

// A bitmap button asks for its bitmap at the ratio of the surface it paints on, again when that
// changes, and shows it at its layout size.
TEST(Pictures, ABitmapButtonShowsItsBitmapDrawnForTheSurface) {
  std::vector<double> asked;
  platform::SetBitmapProvider([&asked](int, double ratio) -> std::optional<platform::Bitmap> {
    asked.push_back(ratio);
    return platform::Bitmap({4, 4}, ratio, platform::kBlack);
  });
  aids::BitmapButton button(1600);
  for (double ratio : {2.0, 2.0, 1.0}) {
    platform::Bitmap surface({8, 8}, ratio);
    platform::DrawingContext dc(surface);
    button.paint(dc);
    EXPECT_EQ(surface.pixel(static_cast<int>(4 * ratio) - 1, 0), platform::kBlack);
    EXPECT_EQ(surface.pixel(static_cast<int>(4 * ratio), 0), platform::kWhite);
  }
  EXPECT_EQ(asked, (std::vector<double>{1, 2, 1}));
  platform::SetBitmapProvider({});
}

}  // namespace
