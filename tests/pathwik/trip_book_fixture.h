#pragma once
// The trip book's window on a book of trips in a fresh folder, driven through the script.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "aids/summary_button.h"
#include "book/book_frame.h"
#include "pathwik/pathwik_book_window.h"
#include "platform/testing/testing.h"
#include "tests/support/hex.h"

namespace pathwik::testing {

struct Trip {
  std::string date;
  std::string name;
  std::string distance;
  std::string total;  // as stored; the recalculation may change it
};

// DATA.dat of these trips in the current folder (none: no file at all).
void WriteTrips(const std::vector<Trip>& trips);
// The program-wide settings as at start.
void ResetSettings();

class TripBookFixture {
 public:
  // `files` (name, bytes) are in the folder before the program starts.
  explicit TripBookFixture(const std::vector<Trip>& trips,
                           const std::map<std::string, std::string>& files = {});
  ~TripBookFixture();

  PathwikBookWindow& window() { return *static_cast<PathwikBookWindow*>(frame_.book()); }
  core::BookFrame& frame() { return frame_; }
  platform::testing::Script& script() { return *script_; }
  testsupport::TempFolder& folder() { return folder_; }
  core::DataFile& data() { return window().dataFile(); }
  aids::SummaryButton& button(int id);
  void rightClick(int id);
  // Field `field` of every entry, in book order.
  std::vector<std::string> column(int field);
  // Runs the detail spread on entry `index`; `work` drives it and ends it.
  void runSpread(int index, const std::function<void(platform::Dialog&)>& work);

 private:
  testsupport::TempFolder folder_;
  std::unique_ptr<platform::testing::Script> script_;
  core::BookFrame frame_{"Pathwik"};
};

}  // namespace pathwik::testing
