#include "reports/engine/report.h"

#include <algorithm>

namespace reports {

void Report::measure(const platform::DrawingContext& dc, int pageHeight) {
  const platform::FontMetrics metrics = dc.metrics();
  lineHeight_ = std::max(1, metrics.height + metrics.externalLeading);
  // A page always holds at least one line of its own.
  linesPerPage_ = std::max(1, pageHeight / lineHeight_ - reservedLines());
}

std::string Report::textForm() {
  StringOutput out;
  writeTextForm(out);
  return std::move(out.text);
}

}  // namespace reports
