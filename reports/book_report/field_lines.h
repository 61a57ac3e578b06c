#pragma once
// The lines of one field in a rows report: its name line, then its text wrapped under it.
#include <string>
#include <string_view>
#include <utility>

#include "reports/engine/line_style.h"
#include "reports/engine/report_lines.h"
#include "reports/engine/text_meter.h"

namespace reports {

struct FieldLines {
  FieldLines(const TextMeter& meter, int pageWidth, bool fieldNames, std::string indent)
      : meter(meter),
        pageWidth(pageWidth),
        fieldNames(fieldNames),
        indent(std::move(indent)),
        nameStart(std::string(1, kItalicUnderlined) + this->indent) {}

  const TextMeter& meter;
  int pageWidth;
  bool fieldNames;        // "Print Field Names"
  std::string indent;     // before the name; the text is indented 3 more
  std::string nameStart;  // a name line's style code (italic underlined) and indent
};

inline constexpr const char* kEmptyFieldLine = " ";
constexpr int kTextIndent = 3;

// The name line (italic underlined) when names are printed, then the text, or " " when it is
// empty.
// The lines go to a ReportBlock, or straight to a text form (TextFormLines).
template <typename Lines>
void AddFieldLines(Lines& lines, const FieldLines& how, std::string_view name,
                   std::string_view text);

}  // namespace reports
