#include "core/running_total.h"

#include "core/amount_text.h"

namespace core {

void ComputeRunningTotals(RecordCollection& book, int amountField, int totalField) {
  std::int64_t total = 0;
  for (RecordPtr& record : book) {
    total += AmountToCents(std::string(record->text(amountField)));
    // A short record (one that holds its date alone) has no total field and keeps its shape.
    if (record->fieldCount() > totalField) record->replaceField(totalField, CentsToAmount(total));
  }
}

}  // namespace core
