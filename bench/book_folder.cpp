#include "bench/book_folder.h"

#include <cstdio>
#include <filesystem>

#include "core/data_file.h"
#include "core/expense_record.h"
#include "core/running_total.h"
#include "fendal/fendal_book_window.h"
#include "platform/testing.h"

namespace bench {

std::string MakeBookFolder(const std::string& prefix, int count) {
  const auto folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(count));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  platform::testing::SetFailureHandler([](const std::string&) {});
  platform::testing::Script script;  // the new book's warning is answered quietly
  core::DataFile book(fendal::kBookKind, 1);
  (void)book.load();  // a fresh folder: a new book
  for (int i = 0; i < count; ++i) {
    auto record = std::make_unique<core::BookRecord>(core::kExpenseFieldCount);
    char date[32];
    std::snprintf(date, sizeof date, "%04d/%02d/%02d", 1960 + i / 336, 1 + i / 28 % 12, 1 + i % 28);
    for (const char* field : {static_cast<const char*>(date), "Service at the garage", "Oil filter and brakes",
                              "Service", "35.50", "", "123456.00", "Main Street 12", "555-1234"})
      record->appendField(field);
    book.addRecord(std::move(record));
  }
  core::ComputeRunningTotals(book.records(), core::kExpenseCost, core::kExpenseTotal);
  (void)book.save();
  return folder.string();
}

}  // namespace bench
