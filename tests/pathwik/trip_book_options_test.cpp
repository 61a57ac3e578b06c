// The trip book's options file: one that was not read whole is kept as pathwik.opt.bad before it
// is replaced; one that was read whole is replaced as it always was.
#include "pathwik/trip_book_options.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pathwik
