#include "reports/report.h"

#include <algorithm>

#include "reports/line_style.h"

namespace reports {

void Report::measure(const platform::DrawingContext& dc, int pageHeight) {
  const platform::FontMetrics metrics = dc.metrics();
  lineHeight_ = std::max(1, metrics.height + metrics.externalLeading);
  // A page always holds at least one line of its own.
  linesPerPage_ = std::max(1, pageHeight / lineHeight_ - reservedLines());
}

// Runs of printable characters go over whole.
void AppendPrintable(std::string& out, const std::string& text) {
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
