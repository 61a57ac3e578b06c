#include "reports/add_wrapped.h"

#include <gtest/gtest.h>

namespace reports {
namespace {

// Every character 10 pixels wide; the page 100 pixels: ten characters fill a line.
TextMeter TenPixels() {
  std::array<int, 256> widths;
  widths.fill(10);
  return TextMeter(widths);
}

struct WrapCase {
  const char* name;
  std::string text;
  int indent;
  std::vector<std::string> lines;
};

TEST(AddWrapped, BreaksAsTheAlgorithmSays) {
  const std::vector<WrapCase> cases = {
      {"fits", "short text", 0, {"short text"}},
      {"indent", "x", 3, {"   x"}},
      {"long word by characters", "abcdefghijklmno", 0, {"abcdefghi", "jklmno"}},
      {"line keeps its trailing space", "aaaa bbbb cccc", 0, {"aaaa bbbb ", "cccc"}},
      {"under half the width by characters", "aa bbbbbbbbbbbbb", 0, {"aa bbbbbb", "bbbbbbb"}},
      {"exact width ends at the word", "aaaa bbbbb cc", 0, {"aaaa bbbbb", " cc"}},
      {"CR LF in a fitting text", "ab\r\ncd", 0, {"ab", "cd"}},
      {"CR LF in a long text", "aaaa\r\nbbbbbbbbbbbb", 0, {"aaaa", "bbbbbbbbb", "bbb"}},
      {"empty line between pairs", "a\r\n\r\nb", 0, {"a", "", "b"}},
      {"tab counts as a space", "a\tb", 0, {"a b"}},
      {"indent narrows the line", "aaaa bbbb cc", 3, {"   aaaa ", "   bbbb cc"}},
      {"first word ending at a lone CR by characters",
       "ab\rcd efgh ijkl",
       0,
       {"ab\rcd efg", "h ijkl"}},
      {"lone CR after a space is walked over", "ab cd\ref ghij", 0, {"ab cd\ref ", "ghij"}},
  };
  const TextMeter meter = TenPixels();
  for (const WrapCase& c : cases) {
    ReportBlock block;
    AddWrapped(block, c.text, c.indent, meter, 100);
    EXPECT_EQ(block, c.lines) << c.name;
  }
}

TEST(AddWrapped, APageNarrowerThanTheIndentStillMovesOn) {
  ReportBlock block;
  AddWrapped(block, "abc", 30, TenPixels(), 100);
  EXPECT_EQ(block, (ReportBlock{std::string(30, ' ') + "a", std::string(30, ' ') + "b",
                                std::string(30, ' ') + "c"}));
}

TEST(AddWrapped, RecordTextKeepsItsTabs) {
  const std::string text = "a\tb";
  ReportBlock block;
  AddWrapped(block, text, 0, TenPixels(), 100);
  EXPECT_EQ(text, "a\tb");
}

TEST(AddWrapped, LongTextMakesEveryCharacterAppearOnce) {
  std::string text;
  for (int i = 0; i < 500; ++i) text += "word" + std::to_string(i) + (i % 7 == 0 ? "\r\n" : " ");
  ReportBlock block;
  AddWrapped(block, text, 0, TenPixels(), 100);
  std::string joined;
  for (std::string_view line : block) {
    EXPECT_LE(line.size(), 10u) << line;
    joined += line;
  }
  std::string withoutPairs;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\r\n") == 0) {
      ++i;
      continue;
    }
    withoutPairs += text[i];
  }
  EXPECT_EQ(joined, withoutPairs);
}

}  // namespace
}  // namespace reports
