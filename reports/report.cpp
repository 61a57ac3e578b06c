#include "reports/report.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "reports/line_style.h"

namespace reports {

void Report::measure(const platform::DrawingContext& dc, int pageHeight) {
  const platform::FontMetrics metrics = dc.metrics();
  lineHeight_ = std::max(1, metrics.height + metrics.externalLeading);
  // A page always holds at least one line of its own.
  linesPerPage_ = std::max(1, pageHeight / lineHeight_ - reservedLines());
}

namespace {

// Whether any of the eight bytes is a code of 31 or less.
bool HasCode(std::uint64_t bytes) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  return ((bytes - kOnes * (kLastControlCode + 1)) & ~bytes & kHighBits) != 0;
}

bool HasCodes(const char* text, std::size_t n) {
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t bytes;
    std::memcpy(&bytes, text + i, 8);
    if (HasCode(bytes)) return true;
  }
  for (; i < n; ++i) {
    if (static_cast<unsigned char>(text[i]) <= kLastControlCode) return true;
  }
  return false;
}

}  // namespace

// Runs of printable characters go over whole; most lines have no code, or only their style code.
void AppendPrintable(std::string& out, const std::string& text) {
  const std::size_t skip = !text.empty() && static_cast<unsigned char>(text[0]) <= kLastControlCode;
  if (!HasCodes(text.data() + skip, text.size() - skip)) {
    out.append(text, skip, std::string::npos);
    return;
  }
  const auto isCode = [](char c) { return static_cast<unsigned char>(c) <= kLastControlCode; };
  auto from = text.begin();
  while (from != text.end()) {
    const auto code = std::find_if(from, text.end(), isCode);
    out.append(from, code);
    if (code == text.end()) break;
    from = code + 1;
  }
}

}  // namespace reports
