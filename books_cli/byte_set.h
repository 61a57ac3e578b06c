#pragma once
// A few bytes to look for in a long text: eight bytes of the text are tested at a time while none
// of them is one of those looked for.
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace books_cli {

// Each of the eight bytes is tested against kMostBytes bytes, so a set is no larger than it needs.
template <std::size_t kMostBytes>
class BasicByteSet {
 public:
  // One to kMostBytes bytes.
  constexpr explicit BasicByteSet(std::string_view bytes) {
    // The places of the set left over repeat its first byte, so that every test is of all of them.
    for (std::size_t k = 0; k < kMostBytes; ++k) {
      const char c = bytes[k < bytes.size() ? k : 0];
      in_[static_cast<unsigned char>(c)] = true;
      patterns_[k] = kOnes * static_cast<unsigned char>(c);
    }
  }

  // The position of the first byte of the set in `text` from `from` on, or the end.
  std::size_t find(std::string_view text, std::size_t from = 0) const {
    for (; from + 8 <= text.size(); from += 8) {
      std::uint64_t eight;
      std::memcpy(&eight, text.data() + from, 8);
      if (anyIn(eight)) break;
    }
    while (from < text.size() && !in_[static_cast<unsigned char>(text[from])]) ++from;
    return from;
  }

 private:
  static constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  static constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

  // Whether one of the eight bytes is in the set: a byte equal to one looked for is a zero byte
  // of their difference.
  bool anyIn(std::uint64_t eight) const {
    std::uint64_t zeros = 0;
    for (std::size_t k = 0; k < kMostBytes; ++k) {
      const std::uint64_t x = eight ^ patterns_[k];
      zeros |= (x - kOnes) & ~x;
    }
    return (zeros & kHighBits) != 0;
  }

  std::array<bool, 256> in_{};
  std::array<std::uint64_t, kMostBytes> patterns_{};
};

using ByteSet = BasicByteSet<4>;

}  // namespace books_cli
