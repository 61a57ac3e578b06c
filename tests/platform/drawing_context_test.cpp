#include "platform/ui/drawing_context.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr Color kRed{255, 0, 0};

TEST(DrawingContext, RectanglesAndLinesCoverTheirPixels) {
  Bitmap b(20, 20);
  {
    DrawingContext dc(b);
    dc.setPen(kBlack);
    dc.setBrush(kRed);
    dc.rectangle({2, 2, 8, 8});  // outline from 2 to 7
    dc.line({0, 15}, {10, 15});  // the end point stays empty
    dc.line({15, 0}, {15, 5});
  }
  EXPECT_EQ(b.pixel(2, 2), kBlack);
  EXPECT_EQ(b.pixel(7, 7), kBlack);
  EXPECT_EQ(b.pixel(8, 8), kWhite);
  EXPECT_EQ(b.pixel(4, 4), kRed);
  EXPECT_EQ(b.pixel(9, 15), kBlack);
  EXPECT_EQ(b.pixel(10, 15), kWhite);
  EXPECT_EQ(b.pixel(15, 4), kBlack);
  EXPECT_EQ(b.pixel(15, 5), kWhite);
}

// Lines drawn either way cover the same pixels; a line without length is one pixel; a frame
// without a brush leaves its inside alone, and the smallest one is all border.
TEST(DrawingContext, ThinLinesAndFramesCoverTheSamePixelsWhicheverWayTheyAreDrawn) {
  Bitmap b(20, 20);
  {
    DrawingContext dc(b);
    dc.setPen(kBlack);
    dc.line({10, 1}, {0, 1});
    dc.line({18, 10}, {18, 2});
    dc.line({5, 5}, {5, 5});
    dc.setNoBrush();
    dc.rectangle({10, 12, 15, 17});
    dc.rectangle({2, 12, 4, 14});
  }
  EXPECT_EQ(b.pixel(0, 1), kBlack);
  EXPECT_EQ(b.pixel(9, 1), kBlack);
  EXPECT_EQ(b.pixel(10, 1), kWhite);
  EXPECT_EQ(b.pixel(18, 2), kBlack);
  EXPECT_EQ(b.pixel(18, 9), kBlack);
  EXPECT_EQ(b.pixel(18, 10), kWhite);
  EXPECT_EQ(b.pixel(5, 5), kBlack);
  EXPECT_EQ(b.pixel(5, 6), kWhite);
  EXPECT_EQ(b.pixel(14, 16), kBlack);
  EXPECT_EQ(b.pixel(12, 14), kWhite);
  EXPECT_EQ(b.pixel(15, 17), kWhite);
  for (Point p : {Point{2, 12}, Point{3, 12}, Point{2, 13}, Point{3, 13}})
    EXPECT_EQ(b.pixel(p.x, p.y), kBlack) << p.x << "," << p.y;
  EXPECT_EQ(b.pixel(4, 14), kWhite);
}

TEST(DrawingContext, ClippedTextStaysInsideItsRectangle) {
  Bitmap b(60, 20);
  {
    DrawingContext dc(b);
    dc.setFont(Font({.face = "MS Sans Serif", .height = 14}));
    dc.setBackColor(kRed);
    dc.setOpaque(true);
    dc.textClipped({0, 0, 20, 20}, {2, 2}, "WWWWWWWW");
  }
  EXPECT_EQ(b.pixel(19, 1), kRed);  // the opaque clip is filled
  for (int x = 20; x < 60; ++x) {
    for (int y = 0; y < 20; ++y) ASSERT_EQ(b.pixel(x, y), kWhite) << x << "," << y;
  }
}

// The pixels of the columns [left, right) of `b`.
std::vector<Color> Columns(const Bitmap& b, int left, int right) {
  std::vector<Color> pixels;
  for (int x = left; x < right; ++x) {
    for (int y = 0; y < b.height(); ++y) pixels.push_back(b.pixel(x, y));
  }
  return pixels;
}

// Each glyph sits on a whole pixel, so that a glyph looks the same wherever it falls, though the
// face's advances are fractions of a pixel.
TEST(DrawingContext, TextSetsEveryGlyphOnAWholePixel) {
  Bitmap b(120, 24);
  {
    DrawingContext dc(b);
    dc.setFont(Font({.face = "MS Sans Serif", .height = 14}));
    dc.setOpaque(false);
    dc.text({2, 2}, "0  0  0  0  0");
  }
  std::vector<std::pair<int, int>> inked;  // the runs of columns with ink, one for each glyph
  for (int x = 0; x < b.width(); ++x) {
    bool ink = false;
    for (int y = 0; y < b.height(); ++y) ink = ink || b.pixel(x, y) != kWhite;
    if (ink && (inked.empty() || inked.back().second != x)) inked.push_back({x, x});
    if (ink) inked.back().second = x + 1;
  }
  ASSERT_EQ(inked.size(), 5u);
  const std::vector<Color> first = Columns(b, inked[0].first, inked[0].second);
  for (auto [left, right] : inked) EXPECT_EQ(Columns(b, left, right), first) << left;
}

TEST(DrawingContext, FontsFallBackAndMeasure) {
  Bitmap b(10, 10);
  DrawingContext dc(b);
  const Font missing({.face = "No Such Face", .height = 16, .weight = kBoldWeight});
  EXPECT_FALSE(missing.actualFace().empty());
  dc.setFont(missing);
  const FontMetrics m = dc.metrics();
  EXPECT_EQ(m.height, m.ascent + m.descent);
  EXPECT_GT(m.averageWidth, 0);
  EXPECT_GT(dc.textExtent("WW").width, dc.textExtent("W").width);
  EXPECT_EQ(dc.textExtent("").width, 0);
}

// The table of widths that the reports wrap their lines by is what measuring each character alone
// gives, for every byte (control characters, a tab, the soft hyphen, the unassigned ones): in the
// report font's faces at the heights of a report on the screen and on printers of 300, 600 and
// 1200 dots per inch, in a face the machine lacks, plain and bold italic.
TEST(DrawingContext, CharacterWidthsAreTheWidthsOfEachCharacterAlone) {
  Bitmap b(1, 1);
  DrawingContext dc(b);
  for (const char* face :
       {"Times New Roman", "Arial", "Courier New", "MS Sans Serif", "No Such Face"}) {
    for (int height : {13, 41, 81, 163}) {
      for (bool styled : {false, true}) {
        dc.setFont(Font({.face = face,
                         .height = height,
                         .weight = styled ? kBoldWeight : kNormalWeight,
                         .italic = styled}));
        const std::array<int, 256> widths = dc.characterWidths();
        for (int c = 0; c < 256; ++c) {
          ASSERT_EQ(widths[static_cast<std::size_t>(c)],
                    dc.textExtent(std::string(1, static_cast<char>(c))).width)
              << face << " " << height << (styled ? " bold italic" : "") << ", character " << c;
        }
      }
    }
  }
}

TEST(DrawingContext, PieFillsTheWedgeBetweenItsRays) {
  Bitmap b(41, 41);
  {
    DrawingContext dc(b);
    dc.setPen(kRed);
    dc.setBrush(kRed);
    dc.pie({0, 0, 41, 41}, {40, 20}, {20, 0});  // the top-right quarter
  }
  EXPECT_EQ(b.pixel(28, 12), kRed);
  EXPECT_EQ(b.pixel(12, 12), kWhite);
  EXPECT_EQ(b.pixel(28, 28), kWhite);
}

TEST(DrawingContext, BitmapsPlainAndStretched) {
  Bitmap face(2, 2, kRed);
  face.setPixel(1, 1, kBlack);
  Bitmap b(10, 10);
  {
    DrawingContext dc(b);
    dc.bitmap({0, 0}, face);
    dc.stretchBitmap({4, 4, 8, 8}, face, {1, 1, 2, 2});
  }
  EXPECT_EQ(b.pixel(0, 0), kRed);
  EXPECT_EQ(b.pixel(1, 1), kBlack);
  EXPECT_EQ(b.pixel(7, 7), kBlack);
  EXPECT_EQ(b.pixel(8, 8), kWhite);
}

// A bitmap for a dense screen is drawn on in layout pixels and fills all of its own: stretched, its
// source is taken in layout pixels too, so the same part of the picture lands in the target.
TEST(DrawingContext, PicturesAtRatioTwoAreDrawnInLayoutPixels) {
  constexpr Color kBlue{0, 0, 255};
  Bitmap picture(Size{10, 4}, 2);
  {
    DrawingContext dc(picture);
    EXPECT_EQ(dc.pixelRatio(), 2.0);
    dc.fill({0, 0, 5, 4}, kRed);
    dc.fill({5, 0, 10, 4}, kBlue);
  }
  EXPECT_EQ(picture.size(), (Size{10, 4}));
  EXPECT_EQ(picture.pixelSize(), (Size{20, 8}));
  EXPECT_EQ(picture.pixel(9, 7), kRed);
  EXPECT_EQ(picture.pixel(10, 0), kBlue);

  Bitmap target(Size{20, 4}, 2);
  {
    DrawingContext dc(target);
    dc.stretchBitmap({0, 0, 20, 4}, picture, {5, 0, 10, 4});  // the blue half only
    dc.bitmap({15, 0}, picture);  // at its layout size: 10 wide, cut by the target
  }
  EXPECT_EQ(target.pixel(0, 0), kBlue);
  EXPECT_EQ(target.pixel(29, 7), kBlue);
  EXPECT_EQ(target.pixel(30, 4), kRed);
  EXPECT_EQ(target.pixel(39, 4), kRed);
  Bitmap plain(Size{20, 4}, 2);
  {
    DrawingContext dc(plain);
    dc.bitmap({5, 0}, picture);
  }
  EXPECT_EQ(plain.pixel(19, 0), kRed);
  EXPECT_EQ(plain.pixel(20, 0), kBlue);
  EXPECT_EQ(plain.pixel(30, 0), kWhite);
}

}  // namespace
}  // namespace platform
