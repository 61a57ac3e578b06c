// The trip book at twice the scale: its table of contents, detail spread, distance calculator,
// calculator, Regular Entries and summary by month keep their layout and fit their texts.
#include "tests/support/screen_density.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "aids/record_book_window.h"
#include "aids/record_page.h"
#include "pathwik/trip_detail_dialog.h"
#include "platform/dialog.h"
#include "tests/pathwik/trip_book_fixture.h"

namespace pathwik::testing {
namespace {

using platform::Dialog;

// A trip a day from 1998/01/01, enough to fill both pages and one more.
std::vector<Trip> ThirtyOneTrips() {
  std::vector<Trip> trips;
  for (int i = 0; i < 31; ++i) {
    char date[16];
    std::snprintf(date, sizeof date, "1998/01/%02d", 1 + i % 28);
    trips.push_back({date, "Trip " + std::to_string(i + 1), "10.00", std::to_string(10 * (i + 1))});
  }
  return trips;
}

TEST(ScreenDensity, TheTripBooksDialogsKeepTheirLayoutAtTwiceTheScale) {
  testsupport::DialogShots shots;
  {
    TripBookFixture book(ThirtyOneTrips());
    shots.keep("pathwik-table-of-contents", book.window());
    const auto keepAndEnd = [&shots](const char* name, int button) {
      return [&shots, name, button](Dialog& d) {
        shots.keep(name, d);
        d.click(button);
      };
    };
    book.script().onDialog("CALC_DISTANCE", keepAndEnd("pathwik-distance", platform::kCancel));
    book.script().onDialog("CALC", keepAndEnd("pathwik-calculator", platform::kCancel));
    book.script().onDialog("REGULAR_ENTRIES", keepAndEnd("pathwik-regular-entries", platform::kOk));
    book.runSpread(0, [&shots](Dialog& d) {
      shots.keep("pathwik-detail-spread", d);
      d.click(detail::DistanceLeft);
      d.click(aids::page::Calculator);
      d.click(detail::RegularTrips);
      d.click(core::spread::TableOfContents);
    });
    book.window().click(aids::toc::Summary);
    ASSERT_NE(book.window().summaryWindow(), nullptr);
    shots.keep("pathwik-summary", *book.window().summaryWindow());
  }
  testsupport::ExpectTheSameLayoutAtTwiceTheScale(shots);
}

}  // namespace
}  // namespace pathwik::testing
