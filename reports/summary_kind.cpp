/*
 * Turns a record collection into a finished summary table, with one add per record; finish comes
 * last because it sorts the lines and writes their texts.
 */
#include "reports/summary_kind.h"

#include "core/amount_text.h"

namespace reports {

std::unique_ptr<SummaryTable> Summarize(const core::RecordCollection& records,
                                        const SummaryKind& kind) {
  auto table = std::make_unique<SummaryTable>();
  for (const core::RecordPtr& record : records) {
    const auto [field, value] = record->texts(kind.keyField, kind.valueField);
    const std::string_view key = field.substr(0, kind.keyLength);
    std::int64_t cents;
    // centsOf is called only when ReadFormattedCents returns false, and its result then sets
    // cents.
    if (!core::ReadFormattedCents(value, cents)) cents = kind.centsOf(value);
    table->add(key, cents, [&kind, value] { return kind.shownValueOf(value); });
  }
  table->finish();
  return table;
}

}  // namespace reports
