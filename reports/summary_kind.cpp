#include "reports/summary_kind.h"

namespace reports {

std::unique_ptr<SummaryTable> Summarize(const core::RecordCollection& records,
                                        const SummaryKind& kind) {
  auto table = std::make_unique<SummaryTable>();
  for (const core::RecordPtr& record : records) {
    const std::string_view value = kind.valueOf(*record);
    table->add(kind.keyOf(*record), kind.centsOf(value),
               [&kind, value] { return kind.shownValueOf(value); });
  }
  table->finish();
  return table;
}

}  // namespace reports
