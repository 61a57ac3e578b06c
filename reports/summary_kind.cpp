#include "reports/summary_kind.h"

namespace reports {

std::unique_ptr<SummaryTable> Summarize(const core::RecordCollection& records,
                                        const SummaryKind& kind) {
  auto table = std::make_unique<SummaryTable>();
  for (const core::RecordPtr& record : records) {
    // The value's field is found from the key's.
    const std::string_view key = record->text(kind.keyField).substr(0, kind.keyLength);
    const std::string_view value = record->text(kind.valueField);
    table->add(key, kind.centsOf(value), [&kind, value] { return kind.shownValueOf(value); });
  }
  table->finish();
  return table;
}

}  // namespace reports
