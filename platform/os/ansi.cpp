/*
 * Converts text between Windows-1252 and UTF-8 by appending to a string of the caller's. Both
 * directions copy runs of ASCII unchanged, as those bytes are the same in both. Bytes above them
 * become UTF-8 through a table built at compile time; the way back decodes one sequence at a time
 * and looks for its byte.
 */
#include "platform/os/ansi.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// Code points of the bytes 0x80..0x9F; the unassigned ones map to themselves.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t CodePointOf(unsigned char byte) {
  // Outside 0x80..0x9F a byte equals its code point: 0xE9 is U+00E9, while 0x80 is U+20AC.
  return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
}

// The UTF-8 form of every byte above 0x7F: two or three bytes.
struct Utf8Form {
  unsigned char size = 0;
  char bytes[3] = {};
};

constexpr std::array<Utf8Form, 128> MakeUtf8Forms() {
  std::array<Utf8Form, 128> forms{};
  for (int b = 0x80; b < 0x100; ++b) {
    const char32_t c = CodePointOf(static_cast<unsigned char>(b));
    Utf8Form& form = forms[static_cast<std::size_t>(b - 0x80)];
    // Code points below 0x800 fit two bytes: U+00E9 gives C3 A9. The others here need three:
    // U+20AC gives E2 82 AC.
    if (c < 0x800) {
      form.size = 2;
      form.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
      form.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      form.size = 3;
      form.bytes[0] = static_cast<char>(0xE0 | (c >> 12));
      form.bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      form.bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return forms;
}

constexpr std::array<Utf8Form, 128> kUtf8Forms = MakeUtf8Forms();

// The length of the run of plain ASCII bytes at the start of `text`, eight bytes at a time.
std::size_t AsciiRun(std::string_view text) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t bytes;
    // Copied with memcpy because the text may start at any address, aligned or not.
    std::memcpy(&bytes, text.data() + i, 8);
    // The loop below then finds the exact byte within these eight, and also handles a tail shorter
    // than eight.
    if ((bytes & kHighBits) != 0) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

// Decodes one UTF-8 sequence at `i`; false for a malformed one (then `i` moves past its lead).
bool NextCodePoint(std::string_view s, std::size_t& i, char32_t& c) {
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
  // Keeps the payload bits of the lead: 7 for a single byte, then 5, 4 or 3 as one, two or three
  // bytes follow.
  c = lead & (extra == 0 ? 0x7F : 0x7F >> (extra + 1));
  for (int k = 1; k <= extra; ++k) {
    if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) {
      // Only the lead is skipped, so the bytes after it are tried again: a text ending in E2 82
      // yields two "?".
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
  return CodePointOf(byte);
}

int UnicodeToAnsi(char32_t codePoint) {
  // U+0080..U+009F are left to the table: U+0081 is found there and maps to itself, while U+0080
  // is not and gives -1.
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
    return static_cast<int>(codePoint);
  for (std::size_t k = 0; k < kHighControls.size(); ++k) {
    if (kHighControls[k] == codePoint) return static_cast<int>(0x80 + k);
  }
  return -1;
}

void AppendAnsiAsUtf8(std::string_view ansi, std::string& out) {
  while (!ansi.empty()) {
    const std::size_t plain = AsciiRun(ansi);
    out.append(ansi.data(), plain);
    ansi.remove_prefix(plain);
    // Stops at the next ASCII byte, where the outer loop takes up copying whole runs again.
    for (; !ansi.empty() && static_cast<unsigned char>(ansi[0]) >= 0x80; ansi.remove_prefix(1)) {
      const Utf8Form& form = kUtf8Forms[static_cast<unsigned char>(ansi[0]) - 0x80u];
      out.append(form.bytes, form.size);
    }
  }
}

bool AppendUtf8AsAnsi(std::string_view utf8, std::string& out) {
  bool whole = true;
  while (!utf8.empty()) {
    const std::size_t plain = AsciiRun(utf8);
    out.append(utf8.data(), plain);
    utf8.remove_prefix(plain);
    if (utf8.empty()) break;
    std::size_t i = 0;
    char32_t c = 0;
    const int byte = NextCodePoint(utf8, i, c) ? UnicodeToAnsi(c) : -1;
    // One bad character makes the result false for good, but the conversion goes on to the end.
    whole = whole && byte >= 0;
    out += byte >= 0 ? static_cast<char>(byte) : '?';
    utf8.remove_prefix(i);
  }
  return whole;
}

std::string AnsiToUtf8(const std::string& ansi) {
  std::string out;
  out.reserve(ansi.size());
  AppendAnsiAsUtf8(ansi, out);
  return out;
}

bool Utf8ToAnsi(const std::string& utf8, std::string& ansi) {
  // `utf8` and `ansi` must be different strings, or this would empty the input.
  ansi.clear();
  return AppendUtf8AsAnsi(utf8, ansi);
}

}  // namespace platform
