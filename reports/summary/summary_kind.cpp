/*
 * Feeds the key prefix and the value of each record to a new table in one pass, then calls finish,
 * which orders the lines and works out their texts and shares.
 */
#include "reports/summary/summary_kind.h"

namespace reports {

std::unique_ptr<SummaryTable> Summarize(const core::RecordCollection& records,
                                        const SummaryKind& kind) {
  auto table = std::make_unique<SummaryTable>();
  for (const core::RecordPtr& record : records) {
    const auto [field, value] = record->texts(kind.keyField, kind.valueField);
    const std::string_view key = field.substr(0, kind.keyLength);
    table->add(key, kind.centsOf(value),
               [&kind, shown = value] { return kind.shownValueOf(shown); });
  }
  table->finish();
  return table;
}

}  // namespace reports
