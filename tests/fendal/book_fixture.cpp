/*
 * Prepares a book on disk and opens the main window over it for the window tests. The fixture's
 * constructor goes in a fixed order: the application, the resources, default settings, the book
 * file, and only then the script and the window. WriteBook() has a script of its own, which is
 * gone before the fixture's script is made.
 */
#include "tests/fendal/book_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "aids/category_list.h"
#include "aids/color_scheme.h"
#include "aids/options.h"
#include "core/data_file_messages.h"
#include "core/expense_record.h"
#include "core/running_total.h"
#include "fendal/fendal_app.h"

namespace fendal::testing {

platform::Application& App() {
  // Kept to the end of the process: destroyed among the exit handlers, it would outlive parts of
  // the toolkit that it still releases.
  static auto* app = new platform::Application("FendalTest");
  return *app;
}

// Uses 28 days to a month, so each date exists and a later entry has a later date: 0 gives
// 1998/01/01 and 28 gives 1998/02/01. The index must stay below 336, where the month would become
// 13.
std::string EntryDate(int i) {
  char text[32];
  std::snprintf(text, sizeof text, "1998/%02d/%02d", 1 + i / 28, 1 + i % 28);
  return text;
}

void WriteBook(int count) {
  platform::testing::Script script;
  // Loading finds no file in a fresh folder and warns about it; the script answers that box.
  script.answer(core::data_file_messages::kCannotOpen, "WARNING", platform::Answer::Ok);
  core::BookSortKey() = {0, 0};
  core::DataFile book(kBookKind, 1);
  (void)book.load();  // a fresh folder: a new book
  for (int i = 0; i < count; ++i) {
    auto record = std::make_unique<core::BookRecord>(core::kExpenseFieldCount);
    char cost[32];
    // Costs rise by a hundredth per entry: 1.00 for the first, 2.05 for index 105.
    std::snprintf(cost, sizeof cost, "%d.%02d", 1 + i / 100, i % 100);
    for (const std::string& field : {EntryDate(i), "Entry " + std::to_string(i + 1),
                                     std::string("Service"), std::string(i % 2 ? "Oil" : "Fuel"),
                                     std::string(cost), std::string(), std::string("1200")}) {
      record->appendField(field);
    }
    book.addRecord(std::move(record));
  }
  // Fills the total field left empty above. It has to wait until all entries are in, because each
  // total depends on those before it.
  core::ComputeRunningTotals(book.records(), core::kExpenseCost, core::kExpenseTotal);
  EXPECT_EQ(book.save(), core::SaveOutcome::Saved);
  // The book's categories, so that the display filter lets every entry through.
  if (count == 0) return;
  aids::Categories().insert("Fuel");
  aids::Categories().insert("Oil");
  aids::SaveCategories();
}

// These settings are global to the process, so changes made by an earlier test would otherwise
// carry over.
void ResetSettings() {
  aids::TheOptions() = {};
  aids::SetCurrentDateFormat(core::DateFormat::YearMonthDay);
  aids::TheColorScheme() = aids::ColorScheme();
}

BookFixture::BookFixture(int entries) {
  App();
  LoadResources();
  ResetSettings();
  WriteBook(entries);
  script_ = std::make_unique<platform::testing::Script>();
  EXPECT_EQ(CreateMainWindow(frame_), 0);
}

BookFixture::~BookFixture() {
  // The window closes first, while the script can still answer a box that closing brings up.
  frame_.close();
  script_.reset();
}

// The cast is unchecked: the id must belong to a SummaryButton.
aids::SummaryButton& BookFixture::button(int id) {
  return *static_cast<aids::SummaryButton*>(window().customControl(id));
}

std::string BookFixture::pageLabels() {
  return window().text(core::kLeftPageLabel) + "|" + window().text(core::kRightPageLabel);
}

void BookFixture::rightClick(int id) {
  platform::testing::SendMouse(window(), id, platform::testing::Mouse::RightDown, {4, 4});
}

}  // namespace fendal::testing
