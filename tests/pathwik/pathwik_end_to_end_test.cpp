// The trip book from its start in an empty folder to its exit: a Regular Entry created, two trips
// typed (one distance from the odometer), a third filled from the Regular Entry, and left; every
// file it writes, byte for byte.
#include <gtest/gtest.h>

#include "book/detail_spread.h"
#include "core/data_file_messages.h"
#include "pathwik/distance_dialog.h"
#include "pathwik/regular_entry_dialogs.h"
#include "pathwik/trip_detail_dialog.h"
#include "platform/os/clock.h"
#include "platform/ui/dialog.h"
#include "tests/pathwik/trip_book_fixture.h"

namespace pathwik::testing {
namespace {

using platform::Dialog;
using testsupport::Hex;
using testsupport::ToHex;
namespace spread = core::spread;

// A new book: the format word, the identifier, the sort key, three trips of five fields in a
// collection of limit 3, then the reserved block.
const std::string kExpectedBook =
    Hex("20 FE "
        "0D 50 61 74 68 77 69 6B 20 52 6F 61 64 73 00 00 "  // Pathwik Roads
        "03 00 03 00 01 00 "
        "07 27 05 00 05 00 01 00 "
        "0A 00 31 39 39 38 2F 30 31 2F 30 35 "     // 1998/01/05
        "07 00 41 69 72 70 6F 72 74 "              // Airport
        "17 00 46 72 6F 6D 20 31 30 30 30 0D 0A "  // From 1000
        "54 6F 20 31 30 34 32 2E 32 35 0D 0A "     // To 1042.25
        "05 00 34 32 2E 32 35 "                    // 42.25
        "05 00 34 32 2E 32 35 "                    // its total
        "07 27 05 00 05 00 01 00 "
        "0A 00 31 39 39 38 2F 30 32 2F 30 31 "  // 1998/02/01
        "04 00 53 68 6F 70 "                    // Shop
        "04 00 4D 69 6C 6B "                    // Milk
        "04 00 33 2E 30 30 "                    // 3.00
        "05 00 34 35 2E 32 35 "                 // 45.25
        "07 27 05 00 05 00 01 00 "
        "0A 00 32 30 32 36 2F 31 32 2F 32 32 "        // 2026/12/22
        "07 00 43 6F 6D 6D 75 74 65 "                 // Commute
        "0C 00 48 6F 6D 65 0D 0A 4F 66 66 69 63 65 "  // Home, Office
        "05 00 31 32 2E 35 30 "                       // 12.50, typed 12.5
        "05 00 35 37 2E 37 35 "                       // 57.75
        "01 12 94 00 00 00 00 00 00 00 00 00 00");

const std::string kExpectedRegularEntries =
    Hex("01 00 1F 00 01 00 C7 07 07 00 43 6F 6D 6D 75 74 65 "
        "0C 00 48 6F 6D 65 0D 0A 4F 66 66 69 63 65 05 00 31 32 2E 35 30 00");

TEST(PathwikEndToEnd, TripsTypedFilledAndLeftInAnEmptyFolder) {
  TripBookFixture book({});
  platform::testing::SetToday({2026, 12, 22});
  platform::testing::Script& script = book.script();
  script.onDialog("NEW_MODIFY", [](Dialog& d) {
    d.setText(regular::Header, "Commute");
    d.setText(regular::Description, "Home\r\nOffice");
    d.type(regular::Distance, "12.5");
    d.click(platform::kOk);
  });
  script.onDialog("REGULAR_ENTRIES", [](Dialog& d) {
    d.click(regular::New);
    d.click(platform::kOk);
  });
  script.onDialog("CALC_DISTANCE", [](Dialog& d) {
    d.type(distance::Start, "1000");
    d.type(distance::End, "1042.25");
    d.click(distance::Copy);
    d.type(distance::Label1, "From ");
    d.type(distance::Label2, "To ");
    d.click(platform::kOk);
  });
  script.onDialog("REGULAR_LIST", [](Dialog& d) { d.click(platform::kOk); });
  book.runSpread(0, [](Dialog& d) {
    d.click(detail::RegularTrips);
    d.click(spread::TableOfContents);
  });
  book.runSpread(0, [](Dialog& d) {
    d.type(detail::LeftDate, "19980201");
    d.type(detail::LeftName, "Shop");
    d.type(detail::LeftDistance, "3");
    d.type(detail::LeftNotes, "Milk");
    d.click(core::command::New);
    d.type(detail::RightDate, "19980105");
    d.type(detail::RightName, "Airport");
    d.click(detail::DistanceRight);
    d.click(core::command::New);
    d.click(detail::RegularRight);
    d.click(spread::TableOfContents);
  });
  platform::testing::ClearToday();
  book.frame().close();

  const testsupport::TempFolder& folder = book.folder();
  EXPECT_EQ(script.boxes().size(), 1u);  // "Cannot open the data file!"
  EXPECT_EQ(ToHex(folder.read("DATA.dat")), ToHex(kExpectedBook));
  EXPECT_FALSE(folder.exists("DATA.$$$"));
  EXPECT_EQ(ToHex(folder.read(kRegularEntriesFile)), ToHex(kExpectedRegularEntries));
  EXPECT_EQ(ToHex(folder.read(kOptionsFile)), "00 00 00 00 01 00");
  std::string calculator(88, '\0');
  calculator[24] = 1;
  calculator.replace(26, 5, "From ");
  calculator.replace(57, 3, "To ");
  EXPECT_EQ(ToHex(folder.read(kDistanceCalcFile)), ToHex(calculator));
  EXPECT_EQ(ToHex(folder.read(kColorFile)),
            "0F 00 00 00 0B 00 00 00 0F 00 00 00 03 00 00 00 01 00 00 00 01 00 00 00 "
            "01 00 00 00 0F 00 00 00 02 00 00 00 0F 00 00 00 00 00 00 00 0F 00 00 00 "
            "03 00 00 00 0C 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00");
  EXPECT_FALSE(folder.exists(kColorTemplateFile));
}

}  // namespace
}  // namespace pathwik::testing
