// A screen reader reads the trip book: the real program read over the accessibility bus by a real
// client (tests/support/screen_reader.h).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/pathwik/trip_app.h"
#include "tests/pathwik/trip_book_fixture.h"
#include "tests/support/screen_reader.h"

namespace pathwik::testing {
namespace {

using Line = testsupport::Reading;

TEST(TripScreenReader, ReadsTheTripsAndTheFieldsOfTheFirstOnes) {
  testsupport::TempFolder folder;
  TripApp();
  const std::vector<Trip> trips = {{"1998/03/01", "To the coast", "120.50", "120.50"},
                                   {"1998/03/02", "Back home", "120.50", "241.00"},
                                   {"1998/03/05", "Market", "12.00", "253.00"}};
  WriteTrips(trips);
  auto read = testsupport::ReadWithScreenReader("pathwik", PATHWIK_PROGRAM, folder.path().string());
  EXPECT_EQ(read["app"], std::vector<Line>{{"Pathwik"}});
  EXPECT_EQ(read["unnamed"], std::vector<Line>{});

  // A trip's summary button reads its date, name and total; the rest of the spread is empty.
  ASSERT_EQ(read["toc"].size(), 30u);
  EXPECT_EQ(read["toc"][0], (Line{"1998/03/01, To the coast, 120.50", "TRIP SUMMARY BUTTON"}));
  EXPECT_EQ(read["toc"][2][0], "1998/03/05, Market, 253.00");
  EXPECT_EQ(read["toc"][3][0], "Empty entry, left page, line 4");
  EXPECT_EQ(read["toc"][29][0], "Empty entry, right page, line 15");

  // The trip book's own help captions describe its buttons.
  std::map<std::string, std::string> help;
  for (const Line& l : read["help"]) help[l[0]] = l[1];
  EXPECT_EQ(help["New"], "NEW TRIP");
  EXPECT_EQ(help["Load"], "LOAD BOOK");

  // The running total is read-only.
  const std::string e = "editable", ro = "read only";
  const std::vector<Line> fields = {{"Date", "1998/03/01", e},     {"Trip Name", "To the coast", e},
                                    {"Notes", "Notes", e},         {"Distance", "120.50", e},
                                    {"Total", "120.50", ro},       {"Date", "1998/03/02", e},
                                    {"Trip Name", "Back home", e}, {"Notes", "Notes", e},
                                    {"Distance", "120.50", e},     {"Total", "241.00", ro}};
  EXPECT_EQ(read["field"], fields);
}

}  // namespace
}  // namespace pathwik::testing
