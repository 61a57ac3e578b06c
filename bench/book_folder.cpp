/*
 * Builds the expense books that benchmarks run on: random entries are added to a book, their
 * running totals are computed over the whole list, and the book is saved in a new temporary
 * folder. The generator restarts from the same seed for each book, so a longer book begins with
 * the entries of a shorter one. MakeBookFolder() leaves the process in that folder.
 */
#include "bench/book_folder.h"

#include <cstdio>
#include <filesystem>

#include "core/expense_record.h"
#include "core/running_total.h"
#include "fendal/fendal_book_window.h"
#include "platform/testing/testing.h"

namespace bench {
namespace {

std::string Text(std::mt19937& random, int shortest, int longest) {
  std::uniform_int_distribution<int> length(shortest, longest), letter('a', 'z');
  std::string text(static_cast<std::size_t>(length(random)), ' ');
  for (char& c : text) c = static_cast<char>(letter(random));
  return text;
}

}  // namespace

core::RecordPtr RandomExpense(std::mt19937& random) {
  auto record = std::make_unique<core::BookRecord>(core::kExpenseFieldCount);
  char date[16];
  // The day stops at 28, so that it exists in every month; the years run from 1990 to 2019.
  std::snprintf(date, sizeof date, "%04d/%02d/%02d", 1990 + static_cast<int>(random() % 30),
                1 + static_cast<int>(random() % 12), 1 + static_cast<int>(random() % 28));
  record->appendField(date);
  record->appendField(Text(random, 10, 40));                       // note header
  record->appendField(Text(random, 40, 500));                      // description
  record->appendField(Text(random, 4, 14));                        // category
  record->appendField(std::to_string(random() % 1000) + ".50");    // cost
  // Keeps the field's place, as the fields go in by position; FillBook() computes the value once
  // all entries are in.
  record->appendField("");                                         // total
  record->appendField(std::to_string(random() % 200000) + ".00");  // odometer
  record->appendField(Text(random, 20, 160));                      // place
  record->appendField("(555) 123-4567");                           // phone
  return record;
}

void FillBook(core::DataFile& book, int count) {
  std::mt19937 random(1994);
  for (int i = 0; i < count; ++i) book.addRecord(RandomExpense(random));
  core::ComputeRunningTotals(book.records(), core::kExpenseCost, core::kExpenseTotal);
}

std::string MakeBookFolder(const std::string& prefix, int count) {
  const auto folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(count));
  // A folder left by an earlier run with the same prefix and count would bring its old book along.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  platform::testing::SetFailureHandler([](const std::string&) {});
  platform::testing::Script script;  // the new book's warning is answered quietly
  core::DataFile book(fendal::kBookKind, 1);
  (void)book.load();  // a fresh folder: a new book
  FillBook(book, count);
  (void)book.save();
  return folder.string();
}

}  // namespace bench
