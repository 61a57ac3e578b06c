// The trip book's options file: one that was not read whole is kept as pathwik.opt.bad before it
// is replaced; one that was read whole is replaced as it always was.
#include "pathwik/trip_book_options.h"

#include <gtest/gtest.h>

#include "aids/date_format.h"
#include "tests/support/hex.h"

namespace pathwik {
namespace {

using testsupport::Hex;
using testsupport::TempFolder;

TEST(TripOptionsFile, ADamagedFileIsKeptAsideAndAWholeOneIsReplacedWithoutACopy) {
  const struct {
    const char* bytes;
    bool keptAside;
  } cases[] = {
      {"00 00 01", true},
      {"00 00 01 00 00 00", false},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    folder.write("pathwik.opt", Hex(c.bytes));
    TripBookOptions options;
    LoadTripOptions("pathwik.opt", options);
    (void)SaveTripOptions("pathwik.opt", options);
    EXPECT_EQ(folder.exists("pathwik.opt.bad"), c.keptAside) << c.bytes;
    if (c.keptAside) {
      EXPECT_EQ(folder.read("pathwik.opt.bad"), Hex(c.bytes));
      EXPECT_NE(folder.read("pathwik.opt"), Hex(c.bytes));
    } else {
      EXPECT_EQ(folder.read("pathwik.opt"), Hex(c.bytes));
    }
  }
}

// The format another book's options give, as the trip book would start with it; the date format
// of this run stays as it is.
TEST(TripOptionsFile, StartingFormatOfAnotherBook) {
  const struct {
    const char* name;
    const char* bytes;
    core::DateFormat format;
  } cases[] = {
      {"word 0 first", "01 00 01 00 00 00", core::DateFormat::MonthDayYear},
      {"5 bytes", "00 00 01 00 00", core::DateFormat::YearMonthDay},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    aids::SetCurrentDateFormat(core::DateFormat::DayMonthYear);
    folder.write("other.opt", Hex(c.bytes));
    EXPECT_EQ(StartingTripDateFormat("other.opt"), c.format);
    EXPECT_EQ(aids::CurrentDateFormat(), core::DateFormat::DayMonthYear);
  }
  EXPECT_EQ(StartingTripDateFormat("none.opt"), core::DateFormat::YearMonthDay);
}

}  // namespace
}  // namespace pathwik
