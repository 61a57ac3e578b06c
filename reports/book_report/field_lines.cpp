/*
 * Turns one field into report lines for either of two receivers, a block held in memory or a text
 * form written as it goes.
 */
#include "reports/book_report/field_lines.h"

#include "reports/book_report/add_wrapped.h"
#include "reports/engine/text_form.h"

namespace reports {

template <typename Lines>
void AddFieldLines(Lines& lines, const FieldLines& how, std::string_view name,
                   std::string_view text) {
  if (how.fieldNames) lines.pushJoined(how.nameStart, name);
  if (text.empty()) {
    lines.push_back(kEmptyFieldLine);
    return;
  }
  AddWrapped(lines, text, static_cast<int>(how.indent.size()) + kTextIndent, how.meter,
             how.pageWidth);
}

// The template body is kept out of the header, so each receiver in use needs an instantiation here
// or it fails to link.
template void AddFieldLines(ReportBlock&, const FieldLines&, std::string_view, std::string_view);
template void AddFieldLines(TextFormLines&, const FieldLines&, std::string_view, std::string_view);

}  // namespace reports
