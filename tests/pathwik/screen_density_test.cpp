// The trip book at twice the scale: its table of contents and detail spread, and the dialogs that
// open from them, keep their layout and fit their texts.
#include "tests/support/screen_density.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "book/book_window.h"
#include "book/detail_spread.h"
#include "pathwik/regular_entry_dialogs.h"
#include "pathwik/trip_detail_dialog.h"
#include "platform/ui/dialog.h"
#include "tests/pathwik/trip_book_fixture.h"

namespace pathwik::testing {
namespace {

using platform::Dialog;

// A trip a day from 1998/01/01, enough to fill both pages and one more.
std::vector<Trip> ThirtyOneTrips() {
  std::vector<Trip> trips;
  // i % 28 keeps the day between 01 and 28, so the trips with i = 28, 29 and 30 go back to
  // 1998/01/01, 02 and 03. Each distance is 10.00, and the totals run 10, 20 and so on up to 310.
  for (int i = 0; i < 31; ++i) {
    char date[16];
    std::snprintf(date, sizeof date, "1998/01/%02d", 1 + i % 28);
    trips.push_back({date, "Trip " + std::to_string(i + 1), "10.00", std::to_string(10 * (i + 1))});
  }
  return trips;
}

TEST(ScreenDensity, TheTripBooksDialogsKeepTheirLayoutAtTwiceTheScale) {
  // Declared outside the block because it must outlive the book: the comparison at the end runs
  // after the window has closed.
  testsupport::DialogShots shots;
  {
    TripBookFixture book(ThirtyOneTrips());
    shots.keep("pathwik-table-of-contents", book.window());
    // Makes a handler that records the dialog and then clicks the button that ends it. `name` and
    // `button` are copied, since the handler runs after this call has returned.
    const auto keepAndEnd = [&shots](const char* name, int button) {
      return [&shots, name, button](Dialog& d) {
        shots.keep(name, d);
        d.click(button);
      };
    };
    book.script().onDialog("CALC_DISTANCE", keepAndEnd("pathwik-distance", platform::kCancel));
    book.script().onDialog("CALC", keepAndEnd("pathwik-calculator", platform::kCancel));
    // OK adds an entry only if it has a header, and REGULAR_ENTRIES is recorded with that entry in
    // its list.
    book.script().onDialog("NEW_MODIFY", [&shots](Dialog& d) {
      d.setText(regular::Header, "Commute");
      shots.keep("pathwik-new-regular-entry", d);
      d.click(platform::kOk);
    });
    book.script().onDialog("REGULAR_ENTRIES", [&shots](Dialog& d) {
      d.click(regular::New);
      shots.keep("pathwik-regular-entries", d);
      d.click(platform::kOk);
    });
    book.script().onDialog("REGULAR_LIST", keepAndEnd("pathwik-regular-list", platform::kCancel));
    // Each click before the last opens a dialog whose handler is registered above. RegularTrips
    // comes before RegularLeft so that REGULAR_LIST has the new entry to show.
    book.runSpread(0, [&shots](Dialog& d) {
      shots.keep("pathwik-detail-spread", d);
      d.click(detail::DistanceLeft);
      d.click(core::spread::Calculator);
      d.click(detail::RegularTrips);
      d.click(detail::RegularLeft);
      d.click(core::spread::TableOfContents);
    });
    book.script().onDialog("PRINT_OPT", keepAndEnd("pathwik-print-options", platform::kCancel));
    book.window().click(core::command::Print);
    book.script().onDialog("DIALOG_1", keepAndEnd("pathwik-filters", platform::kCancel));
    book.window().click(core::command::Filters);
    book.script().onDialog("OPTIONS_DLG", keepAndEnd("pathwik-options", platform::kCancel));
    book.window().click(core::command::Options);
    // The summary is a window that stays open, not a dialog with a handler, so it is recorded from
    // here.
    book.window().click(core::command::Summary);
    ASSERT_NE(book.window().summaryWindow(), nullptr);
    shots.keep("pathwik-summary", *book.window().summaryWindow());
  }
  testsupport::ExpectTheSameLayoutAtTwiceTheScale(shots);
}

}  // namespace
}  // namespace pathwik::testing
