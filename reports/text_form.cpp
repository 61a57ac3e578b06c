/*
 * Collects report text in one fixed buffer and passes it on whenever it is full. Each writing loop
 * asks room() how much fits, which also empties a full buffer, and copies at most that much. A
 * refused piece does not stop the writing calls: the failure shows only in finish(), which must
 * come last to send the remainder.
 */
#include "reports/text_form.h"

#include <algorithm>

namespace reports {

TextFormWriter::TextFormWriter(TextOutput& out)
    : out_(out), buffer_(std::make_unique_for_overwrite<char[]>(kBufferBytes)) {}

void TextFormWriter::printable(std::string_view text) {
  if (!text.empty() && IsCode(text[0])) text.remove_prefix(1);
  while (!text.empty()) {
    // room() may set used_ back to 0, so the write position is computed after it.
    const std::size_t n = std::min(text.size(), room());
    const std::string_view part = text.substr(0, n);
    char* const to = buffer_.get() + used_;
    if (HasCodes(part)) {
      used_ +=
          static_cast<std::size_t>(std::remove_copy_if(part.begin(), part.end(), to, IsCode) - to);
    } else {
      std::memcpy(to, part.data(), n);
      used_ += n;
    }
    text.remove_prefix(n);
  }
}

void TextFormWriter::spaces(std::size_t n) {
  while (n > 0) {
    const std::size_t k = std::min(n, room());
    std::memset(buffer_.get() + used_, ' ', k);
    used_ += k;
    n -= k;
  }
}

void TextFormWriter::bytes(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t k = std::min(bytes.size(), room());
    std::memcpy(buffer_.get() + used_, bytes.data(), k);
    used_ += k;
    bytes.remove_prefix(k);
  }
}

std::size_t TextFormWriter::room() {
  if (used_ == kBufferBytes) handOn();
  return kBufferBytes - used_;
}

bool TextFormWriter::finish() {
  handOn();
  return taken_;
}

void TextFormWriter::handOn() {
  // After a refused piece nothing more goes out: the form would have a gap.
  if (taken_ && used_ > 0) taken_ = out_.put({buffer_.get(), used_});
  used_ = 0;
}

}  // namespace reports
