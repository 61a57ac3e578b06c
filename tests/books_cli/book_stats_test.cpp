// What --stats tells of a book: the sums of the whole book and of each year (the trip book's also
// of each month), the distance driven by the odometer readings and the cost per 100 of it.
#include "books_cli/book_stats.h"

#include <gtest/gtest.h>

#include "tests/books_cli/book_of_rows.h"

namespace books_cli {
namespace {

TEST(BookStats, ExpensesByYearAndCategoryWithTheDistanceDriven) {
  // The Service entry has no reading: its cost counts, but it adds nothing to the distance. 1999
  // has a single reading, so its distance starts from the last one of 1998: 2500 - 2000 = 500.
  const core::RecordCollection book = Book(
      "Entry Date,Category,Cost,Odometer State\n"
      "1998-01-01,Fuel,30.00,1000\n"
      "1998-06-01,Service,120.00,\n"
      "1998-12-01,Fuel,30.00,2000\n"
      "1999-03-01,Fuel,45.00,2500\n",
      ExpenseColumns(), {"30.00", "150.00", "180.00", "225.00"});
  // The cost per 100 takes in every category, not fuel alone: 225.00 / 1500 * 100 = 15.00 for the
  // whole book and 180.00 / 1000 * 100 = 18.00 for 1998. A category without entries in a year gets
  // no line there, as Service in 1999.
  EXPECT_EQ(StatsText(book, ExpenseColumns()),
            "The whole book: 4 entries, 1998-01-01 to 1999-03-01\n"
            "  Cost: 225.00\n"
            "    Fuel: 105.00\n"
            "    Service: 120.00\n"
            "  Distance driven: 1500.00 (by the odometer readings, in their unit)\n"
            "  Cost per 100 of that unit: 15.00\n"
            "1998: 3 entries, 1998-01-01 to 1998-12-01\n"
            "  Cost: 180.00\n"
            "    Fuel: 60.00\n"
            "    Service: 120.00\n"
            "  Distance driven: 1000.00 (by the odometer readings, in their unit)\n"
            "  Cost per 100 of that unit: 18.00\n"
            "1999: 1 entry, 1999-03-01 to 1999-03-01\n"
            "  Cost: 45.00\n"
            "    Fuel: 45.00\n"
            "  Distance driven: 500.00 (by the odometer readings, in their unit)\n"
            "  Cost per 100 of that unit: 9.00\n");
}

TEST(BookStats, TripsByYearAndMonthAsJson) {
  // The doubled quotes are CSV escapes, so the first trip's name is Coast "north" with its quotes.
  const core::RecordCollection book = Book(
      "Trip Date,Trip Name,Distance\n"
      "2001-03-01,\"Coast \"\"north\"\"\",12.50\n"
      "2001-04-02,Town,7.25\n",
      TripColumns(), {"12.50", "19.75"});
  // The periods run from the whole book to the year and then its months, and a trip book's periods
  // carry neither categories nor driven distance.
  EXPECT_EQ(StatsJson(book, TripColumns(), "pathwik", "DATA.dat"),
            "{\"program\": \"pathwik\", \"book\": \"DATA.dat\", \"periods\": [\n"
            "  {\"period\": \"all\", \"entries\": 2, \"from\": \"2001-03-01\", \"to\": "
            "\"2001-04-02\", \"distance\": 19.75},\n"
            "  {\"period\": \"2001\", \"entries\": 2, \"from\": \"2001-03-01\", \"to\": "
            "\"2001-04-02\", \"distance\": 19.75},\n"
            "  {\"period\": \"2001-03\", \"entries\": 1, \"from\": \"2001-03-01\", \"to\": "
            "\"2001-03-01\", \"distance\": 12.50},\n"
            "  {\"period\": \"2001-04\", \"entries\": 1, \"from\": \"2001-04-02\", \"to\": "
            "\"2001-04-02\", \"distance\": 7.25}\n"
            "]}\n");
  // An empty book still yields the period "all": its cost is 0.00, but dates, distance and cost
  // per 100 are null because there is nothing to take them from. The byte E9 in the book's name
  // must come out as the UTF-8 pair C3 A9.
  const core::RecordCollection empty;
  EXPECT_EQ(StatsJson(empty, ExpenseColumns(), "fendal", "Caf\xE9.dat"),
            "{\"program\": \"fendal\", \"book\": \"Caf\xC3\xA9.dat\", \"periods\": [\n"
            "  {\"period\": \"all\", \"entries\": 0, \"from\": null, \"to\": null, \"cost\": 0.00, "
            "\"categories\": {}, \"driven\": null, \"costPer100\": null}\n"
            "]}\n");
}

}  // namespace
}  // namespace books_cli
