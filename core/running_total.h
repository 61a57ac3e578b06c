#pragma once
// The running total: each entry's total field holds the sum of its own amount and the amounts of
// every entry before it in book order. The caller returns hidden records first and applies the
// display filter again afterwards.
#include "core/record_collection.h"

namespace core {

// Amounts are read as cents (text that is not a number counts 0, values are capped at 999,999.99)
// and summed in 64 bits, so a long book never wraps around.
void ComputeRunningTotals(RecordCollection& book, int amountField, int totalField);

}  // namespace core
