#include "reports/text_form.h"

#include <cstdint>
#include <cstring>

#include "reports/line_style.h"

namespace reports {
namespace {

// Large enough that the output is called rarely, small enough to stay in the processor's cache.
constexpr std::size_t kBufferBytes = 256 * 1024;

bool IsCode(char c) {
  return static_cast<unsigned char>(c) <= kLastControlCode;
}

// Whether any of the eight bytes is a code of 31 or less.
bool HasCode(std::uint64_t bytes) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  return ((bytes - kOnes * (kLastControlCode + 1)) & ~bytes & kHighBits) != 0;
}

bool HasCodes(std::string_view text) {
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t bytes;
    std::memcpy(&bytes, text.data() + i, 8);
    if (HasCode(bytes)) return true;
  }
  for (; i < text.size(); ++i) {
    if (IsCode(text[i])) return true;
  }
  return false;
}

}  // namespace

TextFormWriter::TextFormWriter(TextOutput& out) : out_(out) {
  buffer_.reserve(kBufferBytes + kBufferBytes / 4);
}

// Runs of printable characters go over whole; most lines have no code, or only their style code.
void TextFormWriter::printable(std::string_view text) {
  if (!text.empty() && IsCode(text[0])) text.remove_prefix(1);
  if (!HasCodes(text)) {
    buffer_.append(text);
    return;
  }
  auto from = text.begin();
  while (from != text.end()) {
    auto code = from;
    while (code != text.end() && !IsCode(*code)) ++code;
    buffer_.append(from, code);
    if (code == text.end()) break;
    from = code + 1;
  }
}

void TextFormWriter::endLine() {
  buffer_.append(kLineEnd);
  if (buffer_.size() >= kBufferBytes) handOn();
}

bool TextFormWriter::finish() {
  handOn();
  return taken_;
}

void TextFormWriter::handOn() {
  // After a refused piece nothing more goes out: the form would have a gap.
  if (taken_ && !buffer_.empty()) taken_ = out_.put(buffer_);
  buffer_.clear();
}

}  // namespace reports
