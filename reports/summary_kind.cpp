#include "reports/summary_kind.h"

namespace reports {

std::unique_ptr<SummaryTable> Summarize(const core::RecordCollection& records,
                                        const SummaryKind& kind) {
  auto table = std::make_unique<SummaryTable>();
  for (const core::RecordPtr& record : records) {
    table->add(kind.keyOf(*record), kind.valueTextOf(*record));
  }
  table->finish();
  return table;
}

}  // namespace reports
