/*
 * Converts text between Windows-1252 and UTF-8 one character at a time, with a Unicode code point
 * as the step between. One table serves both directions: indexed by byte on the way to Unicode,
 * searched by value on the way back. Towards UTF-8 every byte has a result; the other way can fail
 * for a character, which then becomes "?" while the conversion goes on.
 */
#include "platform/ansi.h"

#include <array>

namespace platform {

namespace {

// Code points of the bytes 0x80..0x9F; the unassigned ones map to themselves.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are enough, as no Windows-1252 character lies above U+FFFF. The euro sign, 0x20AC,
// becomes E2 82 AC.
void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 sequence at `i`; false for a malformed one (then `i` moves past its lead).
bool NextCodePoint(const std::string& s, std::size_t& i, char32_t& c) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  const int extra = lead < 0x80             ? 0
                    : (lead & 0xE0) == 0xC0 ? 1
                    : (lead & 0xF0) == 0xE0 ? 2
                    : (lead & 0xF8) == 0xF0 ? 3
                                            : -1;
  if (extra < 0) {
    ++i;
    return false;
  }
  // Keeps only the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two or
  // three following bytes.
  c = lead & (extra == 0 ? 0x7F : 0x7F >> (extra + 1));
  for (int k = 1; k <= extra; ++k) {
    // A sequence cut short by the end of the text or by a byte outside 0x80..0xBF skips the lead
    // alone, so the bytes after it are decoded afresh: C3 followed by "A" gives "?A".
    if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return false;
    }
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return true;
}

}  // namespace

char32_t AnsiToUnicode(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
}

int UnicodeToAnsi(char32_t codePoint) {
  // These ranges are the same in both codings. U+0080..U+009F must go through the table, where
  // only the five unassigned values are found; U+0080 itself gives -1.
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
    return static_cast<int>(codePoint);
  for (std::size_t k = 0; k < kHighControls.size(); ++k) {
    if (kHighControls[k] == codePoint) return static_cast<int>(0x80 + k);
  }
  return -1;
}

std::string AnsiToUtf8(const std::string& ansi) {
  std::string out;
  out.reserve(ansi.size());
  for (char c : ansi) AppendUtf8(AnsiToUnicode(static_cast<unsigned char>(c)), out);
  return out;
}

// `ansi` is emptied before `utf8` is read, so the two must not be the same string.
bool Utf8ToAnsi(const std::string& utf8, std::string& ansi) {
  ansi.clear();
  bool whole = true;
  // The loop has no step of its own: NextCodePoint moves `i` on by at least one byte, even when it
  // fails.
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    const int byte = NextCodePoint(utf8, i, c) ? UnicodeToAnsi(c) : -1;
    whole = whole && byte >= 0;
    ansi += byte >= 0 ? static_cast<char>(byte) : '?';
  }
  return whole;
}

}  // namespace platform
