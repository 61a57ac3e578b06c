/*
 * Checks how `AddWrapped` breaks text into the lines of a `ReportBlock`. Small cases with
 * ten-pixel characters can be counted by hand, and further tests look at narrow pages, tabs and
 * lost characters. The last test compares `AddWrapped` with `LiteralWrap`, a slow second form of
 * the same rules, on generated texts. A change to the breaking rules therefore has to be made in
 * both.
 */
#include "reports/book_report/add_wrapped.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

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

// A break by characters must stay under the 100 pixels, so it takes nine characters, while a line
// that ends at a word may fill them exactly with ten. In "aa bbbbbbbbbbbbb" the break after "aa "
// would use 30 pixels, less than half of 100, so the line is filled by characters instead.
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

// Thirty spaces take 300 of the 100 pixels, so the room is negative; each line still takes one
// character, or the wrapping would never end.
TEST(AddWrapped, APageNarrowerThanTheIndentStillMovesOn) {
  ReportBlock block;
  AddWrapped(block, "abc", 30, TenPixels(), 100);
  EXPECT_EQ(block, (ReportBlock{std::string(30, ' ') + "a", std::string(30, ' ') + "b",
                                std::string(30, ' ') + "c"}));
}

// Tabs turn into spaces in the lines only; the caller's text must not change.
TEST(AddWrapped, RecordTextKeepsItsTabs) {
  const std::string text = "a\tb";
  ReportBlock block;
  AddWrapped(block, text, 0, TenPixels(), 100);
  EXPECT_EQ(text, "a\tb");
}

TEST(AddWrapped, LongTextMakesEveryCharacterAppearOnce) {
  std::string text;
  // Every seventh word, from word0 on, ends in a CR LF pair and the others in a space.
  for (int i = 0; i < 500; ++i) text += "word" + std::to_string(i) + (i % 7 == 0 ? "\r\n" : " ");
  ReportBlock block;
  AddWrapped(block, text, 0, TenPixels(), 100);
  std::string joined;
  for (std::string_view line : block) {
    EXPECT_LE(line.size(), 10u) << line;
    joined += line;
  }
  // Only the CR LF pairs may vanish in wrapping. The spaces at line ends stay, so the joined lines
  // must equal the text without its pairs.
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

// The wrapping read step by step, every part measured whole as it is asked about: slow, plain.
ReportBlock LiteralWrap(std::string text, int indent, const TextMeter& m, int pageWidth) {
  indent = std::clamp(indent, 0, kMaxIndent);
  const std::string pad(static_cast<std::size_t>(indent), ' ');
  // `avail` becomes zero or negative when the indent is as wide as the page or wider.
  const int avail = pageWidth - m.width(pad);
  // `text` is a copy of the argument, so it can be changed here; `rest` is a view into it and must
  // not outlive it.
  std::replace(text.begin(), text.end(), '\t', ' ');
  const auto isWordEnd = [](std::string_view r, std::size_t e) {
    return e == r.size() || r[e] == ' ' || r[e] == '\r';
  };
  ReportBlock block;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t pair = rest.find("\r\n");
    // Counts characters while the measured width stays under `avail`, but gives at least one, so
    // that a character wider than the line is still taken off.
    const auto byCharacters = [&] {
      std::size_t k = 0;
      while (k < rest.size() && m.width(rest.substr(0, k + 1)) < avail) ++k;
      return std::max<std::size_t>(k, 1);
    };
    std::size_t length = 0;
    bool atPair = false;
    // The cases are tried in this order: all the remaining text fits, then the part before the
    // first pair fits, then a break at words. In the first case the line still ends at a pair if
    // there is one.
    if (m.width(rest) <= avail) {
      atPair = pair != std::string_view::npos;
      length = atPair ? pair : rest.size();
    } else if (pair != std::string_view::npos && m.width(rest.substr(0, pair)) < avail) {
      atPair = true;
      length = pair;
    } else {
      std::size_t previous = std::string_view::npos;  // the word end before e
      for (std::size_t e = 0;; ++e) {
        if (!isWordEnd(rest, e)) continue;
        // A first word that ends at a CR or at the end of the text, not at a space, is cut by
        // characters. "ab\rcd efgh ijkl" thus gives nine characters, "ab\rcd efg".
        if (previous == std::string_view::npos && (e == rest.size() || rest[e] != ' ')) {
          length = byCharacters();
          break;
        }
        const int w = m.width(rest.substr(0, e));
        if (w > avail) {
          // The word ending at `e` is too wide, so the line goes back to the word end before it
          // and keeps the character there. In "aaaa bbbb cccc" that end is 9, so ten characters
          // are taken, with the space. If the result is under half the room, characters decide
          // after all.
          length = previous == std::string_view::npos ? 1 : previous + 1;
          if (m.width(rest.substr(0, length)) < avail / 2) length = byCharacters();
          break;
        }
        // An exact fit stops at the word itself, so the space after it starts the next line: "aaaa
        // bbbbb" and then " cc".
        if (w == avail || e == rest.size()) {
          length = e;
          break;
        }
        previous = e;
      }
    }
    block.pushJoined({pad, rest.substr(0, length)});
    // The pair is removed but not written. With two pairs in a row the second one is found at 0
    // and gives an empty line.
    rest.remove_prefix(atPair ? length + 2 : length);
  }
  return block;
}

// Texts of words of many widths, runs of spaces, CR LF pairs, lone CRs and LFs, tabs, codes, words
// wider than a line; characters of no width; pages narrower than one character or than the indent.
TEST(AddWrapped, AgreesWithTheAlgorithmReadStepByStep) {
  std::array<int, 256> widths;
  // Control characters get no width and the others 1 to 13: 'a' is 97, 679 % 13 is 3, so its width
  // is 4. The space is set to 4 afterwards.
  for (int c = 0; c < 256; ++c) widths[static_cast<std::size_t>(c)] = c < 32 ? 0 : 1 + c * 7 % 13;
  widths[' '] = 4;
  const TextMeter meter(widths);
  const std::vector<std::string> pieces = {"oil",
                                           "W",
                                           "ii",
                                           "Mmmmmm",
                                           " ",
                                           "  ",
                                           "\r\n",
                                           "\r",
                                           "\n",
                                           "\t",
                                           "\x01",
                                           "\x0e",
                                           "\xe9t\xe9",
                                           "a",
                                           "filter,",
                                           "(brakes)",
                                           std::string(90, 'x'),
                                           "\r\n\r\n",
                                           std::string(40, 'L')};  // 'L' is among the widest
  // A fixed seed gives the same texts in every run. The low bits of such a generator repeat after
  // short periods, so the lowest eight are dropped.
  std::uint32_t seed = 7;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) & 0xffffu;
  };
  for (int n = 0; n < 300; ++n) {
    std::string text;
    const std::size_t length = 1 + next() % 400;
    while (text.size() < length) text += pieces[next() % pieces.size()];
    // Thirty-one spaces of 4 pixels come to 124, more than every page here but the last.
    for (int pageWidth : {3, 40, 77, 100, 104, 105, 250}) {
      for (int indent : {0, 3, 31}) {
        ReportBlock fast;
        AddWrapped(fast, text, indent, meter, pageWidth);
        ASSERT_EQ(fast, LiteralWrap(text, indent, meter, pageWidth))
            << "text " << n << " page " << pageWidth << " indent " << indent;
      }
    }
  }
}

}  // namespace
}  // namespace reports
