#include "fendal/print_commands.h"

#include "aids/category_list.h"
#include "aids/date_format.h"
#include "reports/book_report/book_report.h"

namespace fendal {

void PrintExpenseBook(platform::Window* owner, const core::RecordCollection& records,
                      const core::BookRecord* only) {
  // Grouped reports head their groups with the categories that the display filter lets through.
  const aids::FilterCategorySet& categories = aids::FilterCategories();
  reports::BookSource source{records, aids::CurrentDateFormat(),
                             std::vector<std::string>(categories.begin(), categories.end()), only};
  reports::PrintBook(owner, source);
}

}  // namespace fendal
