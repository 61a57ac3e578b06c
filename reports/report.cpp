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

void AppendPrintable(std::string& out, const std::string& text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) > kLastControlCode) out += c;
  }
}

}  // namespace reports
