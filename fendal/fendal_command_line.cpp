#include "fendal/fendal_command_line.h"

#include "aids/category_list.h"
#include "aids/date_format.h"
#include "aids/register_category.h"
#include "core/expense_record.h"
#include "fendal/expense_options.h"
#include "fendal/expense_record_page.h"
#include "fendal/expense_report_layout.h"
#include "fendal/fendal_book_window.h"

namespace fendal {

books_cli::CommandLineBook FendalCommandLine() {
  return {
      .program = "fendal",
      .description = "The book of your car's expenses.",
      .bookKind = kBookKind,
      .bookFolder = "CarBooks",
      .columns = books_cli::ExpenseColumns(),
      .commonNames = books_cli::ExpenseCommonNames(),
      .acceptable = core::IsAcceptableExpense,
      .bookDateFormat =
          [](const std::string& folder) { return StartingDateFormat(folder + kOptionsFile); },
      .loadSettings =
          [] {
            aids::LoadCategories();
            // The block gives the date format; the command line changes no option.
            ExpenseBookOptions options;
            LoadExpenseOptions(kOptionsFile, options);
          },
      // A new category joins the category list, as one typed into an entry does.
      .adoptEntry =
          [](const core::BookRecord& entry) {
            aids::RegisterCategory(nullptr, entry.field(core::kExpenseCategory));
          },
      .recomputeTotals = RecomputeRunningTotals,
      .saveSettings = aids::SaveCategories,
      .reportLayout = ExpenseReportLayout(),
      .dateFormat = aids::CurrentDateFormat,
  };
}

}  // namespace fendal
