#include "platform/os/ansi.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Ansi, BytesAndCodePoints) {
  struct Case {
    unsigned char byte;
    char32_t codePoint;
  };
  const Case cases[] = {{0x41, U'A'},      {0x80, U'\u20AC'}, {0x81, 0x81},      {0x8A, U'\u0160'},
                        {0x9F, U'\u0178'}, {0xA0, 0xA0},      {0xE9, U'\u00E9'}, {0xFF, 0xFF}};
  for (const Case& c : cases) {
    EXPECT_EQ(AnsiToUnicode(c.byte), c.codePoint) << int(c.byte);
    EXPECT_EQ(UnicodeToAnsi(c.codePoint), c.byte) << int(c.byte);
  }
  EXPECT_EQ(UnicodeToAnsi(U'\u0100'), -1);
  EXPECT_EQ(UnicodeToAnsi(U'\u65E5'), -1);
}

TEST(Ansi, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  // Zero is left out, and the counter is an int because an unsigned char would wrap before
  // reaching 256 and never end the loop.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  std::string back;
  EXPECT_TRUE(Utf8ToAnsi(AnsiToUtf8(all), back));
  EXPECT_EQ(back, all);
}

TEST(Ansi, RefusesWhatItCannotHold) {
  std::string out;
  // The three bytes of one character become a single '?', and the output is written even though
  // the call returns false.
  EXPECT_FALSE(Utf8ToAnsi("a\xE6\x97\xA5z", out));  // a CJK character
  EXPECT_EQ(out, "a?z");
  EXPECT_FALSE(Utf8ToAnsi("\xC3", out));  // cut short
  EXPECT_FALSE(Utf8ToAnsi("\xF0\x9F\x98\x80", out));
  EXPECT_TRUE(Utf8ToAnsi("\xE2\x82\xAC 5", out));
  EXPECT_EQ(out, "\x80 5");
}

// Plain text is copied in runs of eight bytes: a character outside ASCII at any place of a run,
// or a faulty sequence after one, is converted as it is alone.
TEST(Ansi, CharactersAtEveryPlaceOfALongText) {
  const std::string plain(20, 'a');
  for (std::size_t at = 0; at <= plain.size(); ++at) {
    const std::string ansi = plain.substr(0, at) + "\xE9\x80" + plain.substr(at);
    const std::string utf8 = plain.substr(0, at) + "\xC3\xA9\xE2\x82\xAC" + plain.substr(at);
    EXPECT_EQ(AnsiToUtf8(ansi), utf8) << at;
    std::string back = "kept";
    EXPECT_TRUE(AppendUtf8AsAnsi(utf8, back)) << at;
    EXPECT_EQ(back, "kept" + ansi) << at;
    EXPECT_FALSE(Utf8ToAnsi(plain.substr(0, at) + "\xC3" + plain.substr(at), back)) << at;
    EXPECT_EQ(back, plain.substr(0, at) + "?" + plain.substr(at)) << at;
  }
}

}  // namespace
}  // namespace platform
