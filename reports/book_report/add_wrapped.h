#pragma once
// Word wrapping of a field text into report lines that fit the printed page.
#include <string_view>

#include "reports/engine/report_lines.h"
#include "reports/engine/text_meter.h"

namespace reports {

constexpr int kMaxIndent = 30;

// Appends the lines of `text` (never empty), each `indent` spaces + a part of the text no wider
// than the page less the indent: broken at CR LF pairs, then between words, and by characters
// where a word does not fit or a line would be shorter than half the width. Tabs count as spaces.
// Widths are those of `meter`; the work is linear in the length of the text.
// The lines go to a ReportBlock, or straight to a text form (TextFormLines).
template <typename Lines>
void AddWrapped(Lines& lines, std::string_view text, int indent, const TextMeter& meter,
                int pageWidth);

}  // namespace reports
