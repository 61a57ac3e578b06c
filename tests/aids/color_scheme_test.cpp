/*
 * Checks how the colour scheme is stored and how its values turn into colours. A scheme is
 * eighteen palette indexes kept in one global object; loading replaces them from the file and
 * saving writes them back. A missing file, a short file and an index outside the palette each have
 * their own fallback, and the tests keep these apart.
 */
#include "aids/color_scheme.h"

#include <gtest/gtest.h>

#include "aids/palette.h"
#include "tests/support/hex.h"

namespace {

using aids::ColorValues;
using aids::TheColorScheme;
using testsupport::Hex;

class ColorSchemeFile : public ::testing::Test {
 protected:
  testsupport::TempFolder folder_;
};

TEST_F(ColorSchemeFile, WithoutFileTheBuiltInSchemeIsWrittenAs72Bytes) {
  // False reports the missing file, but the scheme is usable all the same.
  EXPECT_FALSE(aids::LoadColorScheme("color.lst"));
  EXPECT_EQ(TheColorScheme().values(), aids::ColorScheme::BuiltIn());
  ASSERT_TRUE(aids::SaveColorScheme("color.lst"));
  EXPECT_EQ(folder_.read("color.lst"),
            Hex("0F 00 00 00 0B 00 00 00 0F 00 00 00 03 00 00 00 01 00 00 00 01 00 00 00 "
                "01 00 00 00 0F 00 00 00 02 00 00 00 0F 00 00 00 00 00 00 00 0F 00 00 00 "
                "03 00 00 00 0C 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00"));
}

// Words 0..n-1 hold n, n+1, ...; a short file gives white (0) to the missing words.
std::string Words(int n, std::uint32_t first) {
  std::string bytes;
  for (int i = 0; i < n; ++i) {
    // Values repeat in fives: a first of 4 gives 4, 5, 6, 7, 8, 4 and so on. The bytes go out
    // lowest first.
    std::uint32_t v = first + static_cast<std::uint32_t>(i) % 5;
    for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
  }
  return bytes;
}

TEST_F(ColorSchemeFile, ShortAndDamagedFiles) {
  struct Case {
    const char* name;
    std::string bytes;
    ColorValues expected;
  };
  const Case cases[] = {
      {"whole", Words(18, 4), {4, 5, 6, 7, 8, 4, 5, 6, 7, 8, 4, 5, 6, 7, 8, 4, 5, 6}},
      {"40 bytes", Words(10, 4), {4, 5, 6, 7, 8, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a word cut",
       Words(10, 4) + Hex("05 00"),
       {4, 5, 6, 7, 8, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"empty", "", {}},
      // Values outside the palette take the element's built-in value.
      {"outside the palette",
       Words(18, 14),
       {14, 15, 15, 3, 1, 14, 15, 15, 2, 15, 14, 15, 3, 12, 1, 14, 15, 1}},
      {"negative",
       Hex("FF FF FF FF") + Words(17, 0),
       {15, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1}},
  };
  // The outside case writes 14 to 18 in turn: 14 and 15 are kept, while 16 at index 2 becomes that
  // element's built-in 15 and 17 at index 3 its built-in 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The global scheme is reset so that no value can be left over from the previous case.
    TheColorScheme() = aids::ColorScheme();
    folder_.write("COLOR.LST", c.bytes);  // found without regard to case
    // Even an empty file counts as loaded.
    EXPECT_TRUE(aids::LoadColorScheme("color.lst"));
    EXPECT_EQ(TheColorScheme().values(), c.expected);
  }
}

TEST(Palette, ColoursByIndexAndBlackOutsideIt) {
  EXPECT_EQ(aids::PaletteColor(0), (platform::Color{255, 255, 255}));
  EXPECT_EQ(aids::PaletteColor(11), (platform::Color{0, 128, 128}));
  EXPECT_EQ(aids::PaletteColor(12), (platform::Color{0, 0, 128}));
  EXPECT_EQ(aids::PaletteColor(15), platform::kBlack);
  // 15 is the last index and itself black; 16 and -1 are the nearest values outside.
  EXPECT_EQ(aids::PaletteColor(16), platform::kBlack);
  EXPECT_EQ(aids::PaletteColor(-1), platform::kBlack);
  aids::ColorScheme scheme;
  // The scheme looks up twice, element to index and index to colour: here the built-in 11 gives 0,
  // 128, 128. Element 18 is one past the end and gives black.
  EXPECT_EQ(scheme.color(aids::kTocButtonBackground), (platform::Color{0, 128, 128}));
  EXPECT_EQ(scheme.color(aids::kDetailLabelsText), (platform::Color{0, 0, 128}));
  EXPECT_EQ(scheme.color(18), platform::kBlack);
}

}  // namespace
