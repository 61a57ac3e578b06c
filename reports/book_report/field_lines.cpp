#include "reports/book_report/field_lines.h"

#include "reports/book_report/add_wrapped.h"
#include "reports/engine/line_style.h"

namespace reports {

void AddFieldLines(ReportBlock& block, const FieldLines& how, std::string_view name,
                   std::string_view text) {
  if (how.fieldNames) block.pushJoined({std::string_view(&kItalicUnderlined, 1), how.indent, name});
  if (text.empty()) {
    block.push_back(kEmptyFieldLine);
    return;
  }
  AddWrapped(block, text, static_cast<int>(how.indent.size()) + kTextIndent, how.meter,
             how.pageWidth);
}

}  // namespace reports
