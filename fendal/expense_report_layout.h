#pragma once
// The expense book's fields as its reports print them.
#include "reports/engine/report_layout.h"

namespace fendal {

// Fields 0..7 (the phone, field 8, is never printed); grouping by category; order by date,
// header or category; "PRINT OPTIONS" 281 × 234.
reports::ReportLayout ExpenseReportLayout();

}  // namespace fendal
