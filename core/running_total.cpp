#include "core/running_total.h"

#include "core/amount_text.h"

namespace core {

void ComputeRunningTotals(RecordCollection& book, int amountField, int totalField) {
  std::int64_t total = 0;
  for (RecordPtr& record : book) {
    // Read and written where the texts lie: the pass takes no memory for an entry whose record
    // is as it was read or whose total keeps its length.
    total += AmountToCents(record->text(amountField));
    // A short record (one that holds its date alone) has no total field and keeps its shape.
    if (record->fieldCount() > totalField)
      record->replaceField(totalField, AmountText(total).view());
  }
}

}  // namespace core
