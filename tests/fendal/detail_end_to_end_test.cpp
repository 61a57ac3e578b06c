// A new entry typed into an empty book through the detail spread, paged, and the program left:
// the data file and the category list it writes, byte for byte.
#include <gtest/gtest.h>

#include "fendal/detail_dialog.h"
#include "fendal/expense_record_page.h"
#include "tests/fendal/book_fixture.h"

namespace fendal::testing {
namespace {

constexpr int kFirstButton = core::kFirstSummaryButton;

using testsupport::Hex;
using testsupport::ToHex;
namespace spread = core::spread;
namespace command = core::command;

// The book written back after it was opened: reserved block first, then the format word, the
// identifier, the sort key and one entry of nine fields in a collection of limit 1.
const std::string kExpectedBook =
    Hex("12 94 00 00 00 00 00 00 00 00 00 00 20 FE "
        "0F 46 65 6E 64 61 6C 20 52 65 67 69 73 74 72 79 00 00 "
        "01 00 01 00 01 00 "
        "07 27 09 00 09 00 01 00 "
        "0A 00 31 39 39 38 2F 30 32 2F 30 31 "                             // 1998/02/01
        "0A 00 4F 69 6C 20 63 68 61 6E 67 65 "                             // Oil change
        "13 00 53 79 6E 74 68 65 74 69 63 20 6F 69 6C 0D 0A 35 57 33 30 "  // two lines
        "03 00 4F 69 6C "                                                  // Oil
        "05 00 32 35 2E 30 30 "                                            // 25.00
        "05 00 32 35 2E 30 30 "                                            // its balance
        "09 00 31 32 2C 30 30 30 2E 30 30 "                                // 12,000.00
        "00 00 "                                                           // no place
        "07 00 35 35 35 30 31 32 33 "                                      // 5550123
        "01");

TEST(DetailEndToEnd, ANewEntryTypedPagedAndSaved) {
  BookFixture book(0);
  book.script().onDialog("DETAIL_DLG", [](platform::Dialog& d) {
    d.type(detail::LeftDate, "19980201");
    d.type(detail::LeftHeader, "Oil change");
    d.type(detail::LeftDescription, "Synthetic oil\n5W30");
    d.type(aids::kLeftCategoryField, "Oil");
    d.type(detail::LeftCost, "25");
    d.type(detail::LeftOdometer, "12000");
    d.type(detail::LeftPhone, "5550123");
    d.click(command::New);
    EXPECT_EQ(d.focusedControl(), detail::RightDate);
    EXPECT_EQ(d.text(detail::LeftTotal), "25.00");
    d.click(command::First);
    EXPECT_EQ(d.text(detail::LeftCost), "25.00");
    EXPECT_EQ(d.text(detail::LeftOdometer), "12,000.00");
    d.click(spread::TableOfContents);
  });
  book.window().openDetailSpread(0);
  EXPECT_EQ(book.date(kFirstButton), "1998/02/01");

  book.frame().close();
  EXPECT_TRUE(book.script().boxes().empty());
  EXPECT_EQ(ToHex(book.folder().read("DATA.dat")), ToHex(kExpectedBook));
  EXPECT_EQ(ToHex(book.folder().read("car.cat")), "01 00 01 00 01 00 03 00 4F 69 6C 00");
}

}  // namespace
}  // namespace fendal::testing
