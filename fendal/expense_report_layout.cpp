/*
 * Describes to the report code which expense fields are printed, under which headings, and how
 * entries can be grouped and ordered.
 */
#include "fendal/expense_report_layout.h"

#include "core/expense_record.h"

namespace fendal {

reports::ReportLayout ExpenseReportLayout() {
  reports::ReportLayout layout;
  // Rows stand in field order, the category being number 3. The two long texts have width 0 and
  // the flag set.
  layout.fields = {
      {"Entry Date", "Date", 7, false},
      {"Note Header", "Header", 14, false},
      {"Repair/Service", "Description", 0, true},
      {"Category", "Category", 8, false},
      {"Cost", "Cost", 8, false},
      {"Total Cost", "Total", 8, false},
      {"Odometer State", "Odometer", 6, false},
      {"Name/Address", "Service Name/Address", 0, true},
  };
  layout.groupField = core::kExpenseCategory;
  layout.groupChoice = "Category";
  layout.orders = {{"Date", core::kExpenseDate},
                   {"Header", core::kExpenseHeader},
                   {"Category", core::kExpenseCategory}};
  layout.dialogWidth = 281;
  layout.dialogHeight = 234;
  return layout;
}

}  // namespace fendal
