/*
 * Writes a trip book into a fresh folder, opens the program's main window on it and lets a test
 * drive that window through a script. The order of the steps matters: files, resources and
 * settings come first, then the saved book, and the window last. Date format, colours and filters
 * are program-wide, so they are reset both before and after each book.
 */
#include "tests/pathwik/trip_book_fixture.h"

#include <gtest/gtest.h>

#include "aids/color_scheme.h"
#include "aids/date_format.h"
#include "aids/display_filter.h"
#include "core/data_file_messages.h"
#include "core/trip_record.h"
#include "pathwik/pathwik_app.h"
#include "tests/pathwik/trip_app.h"

namespace pathwik::testing {

void WriteTrips(const std::vector<Trip>& trips) {
  // Without trips the folder gets no DATA.dat, and the constructor scripts the answer to the
  // warning that follows.
  if (trips.empty()) return;
  platform::testing::Script script;
  script.answer(core::data_file_messages::kCannotOpen, "WARNING", platform::Answer::Ok);
  core::BookSortKey() = {0, 0};
  core::DataFile book(kBookKind, 1);
  (void)book.load();  // a fresh folder: a new book
  for (const Trip& trip : trips) {
    auto record = std::make_unique<core::BookRecord>(core::kTripFieldCount);
    for (const std::string& field :
         {trip.date, trip.name, std::string("Notes"), trip.distance, trip.total}) {
      record->appendField(field);
    }
    book.addRecord(std::move(record));
  }
  EXPECT_EQ(book.save(), core::SaveOutcome::Saved);
}

void ResetSettings() {
  aids::SetCurrentDateFormat(core::DateFormat::YearMonthDay);
  aids::TheColorScheme() = aids::ColorScheme();
  aids::ProgramFilterSettings() = {};
}

TripBookFixture::TripBookFixture(const std::vector<Trip>& trips,
                                 const std::map<std::string, std::string>& files) {
  TripApp();
  for (const auto& [name, bytes] : files) folder_.write(name, bytes);
  LoadResources();
  ResetSettings();
  WriteTrips(trips);
  // Made after WriteTrips has dropped its own script, so boxes() starts empty for the window.
  script_ = std::make_unique<platform::testing::Script>();
  if (trips.empty()) {
    script_->answer(core::data_file_messages::kCannotOpen, "WARNING", platform::Answer::Ok);
  }
  EXPECT_EQ(aids::CreateMainWindow(frame_, PathwikProgram()), 0);
}

TripBookFixture::~TripBookFixture() {
  // Closed while the script still exists, so that a box shown on closing can find its answer.
  frame_.close();
  script_.reset();
  ResetSettings();
}

aids::SummaryButton& TripBookFixture::button(int id) {
  return *static_cast<aids::SummaryButton*>(window().customControl(id));
}

void TripBookFixture::rightClick(int id) {
  platform::testing::SendMouse(window(), id, platform::testing::Mouse::RightDown, {4, 4});
}

std::vector<std::string> TripBookFixture::column(int field) {
  std::vector<std::string> texts;
  for (int i = 0; i < data().count(); ++i) texts.push_back(data().recordAt(i).field(field));
  return texts;
}

void TripBookFixture::runSpread(int index, const std::function<void(platform::Dialog&)>& work) {
  // The handler must be in place first, because opening the spread runs it.
  script().onDialog("DETAIL_DLG", work);
  window().openDetailSpread(index);
}

}  // namespace pathwik::testing
