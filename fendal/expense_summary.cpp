/*
 * Fills in the description from which the shared summary window groups expenses by category, adds
 * them up and titles its charts.
 */
#include "fendal/expense_summary.h"

#include "core/amount_text.h"
#include "core/expense_record.h"

namespace fendal {

namespace {
// Longer category names are cut to this length as keys.
constexpr std::size_t kKeyLength = 14;
}  // namespace

reports::SummaryKind ExpenseSummary() {
  reports::SummaryKind kind;
  kind.keyField = core::kExpenseCategory;
  kind.keyLength = kKeyLength;
  // The cost as FormatAmount shows it.
  kind.valueField = core::kExpenseCost;
  // Whole cents add up without the rounding errors of binary fractions.
  kind.centsOf = core::FormattedAmountCents;
  kind.shownValueOf = core::ShownAmount;
  kind.templateName = "SUMMARY_DLG";
  kind.height = 210;
  kind.keyTitle = "Category";
  kind.valueTitle = "Expense";
  kind.nameSortText = "Name ";
  kind.sumChartLabel = "Expenses:";
  kind.countChartTitle = "CATEGORIES-TRANSACTION COUNT GRAPH";
  kind.sumChartTitle = "CATEGORIES-EXPENSES GRAPH";
  kind.prints = true;
  kind.printKeyTitle = "Categories";
  return kind;
}

}  // namespace fendal
