#pragma once
// The expense book's summary: one line per category (its first 14 characters) with the sum of the
// costs.
#include "reports/summary/summary_kind.h"

namespace fendal {

reports::SummaryKind ExpenseSummary();

}  // namespace fendal
