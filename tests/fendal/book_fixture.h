#pragma once
// The expense book's window on a book of N entries in a fresh folder, driven through the script.
#include <memory>
#include <string>

#include "aids/summary_button.h"
#include "book/book_frame.h"
#include "fendal/fendal_book_window.h"
#include "platform/testing/testing.h"
#include "platform/ui/application.h"
#include "tests/support/hex.h"

namespace fendal::testing {

platform::Application& App();

// The date of entry i: one a day from 1998/01/01, 28 days a month.
std::string EntryDate(int i);
// DATA.dat of `count` entries in the current folder: dates in order, cost 1.00 + i cents, the
// running totals, categories Fuel and Oil in turn, headers "Entry i".
void WriteBook(int count);

class BookFixture {
 public:
  explicit BookFixture(int entries);
  ~BookFixture();

  FendalBookWindow& window() { return *static_cast<FendalBookWindow*>(frame_.book()); }
  core::BookFrame& frame() { return frame_; }
  platform::testing::Script& script() { return *script_; }
  testsupport::TempFolder& folder() { return folder_; }
  aids::SummaryButton& button(int id);
  // The first column of a summary button; "" when it is empty.
  std::string date(int id) { return button(id).text(); }
  // The page-number labels.
  std::string pageLabels();
  void rightClick(int id);

 private:
  testsupport::TempFolder folder_;
  std::unique_ptr<platform::testing::Script> script_;
  core::BookFrame frame_{"Fendal"};
};

}  // namespace fendal::testing
