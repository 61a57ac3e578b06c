// What --check finds in a book: each kind of finding named with its entry, and nothing in a book
// that is right.
#include "books_cli/book_check.h"

#include <gtest/gtest.h>

#include "core/expense_record.h"
#include "core/trip_record.h"
#include "tests/books_cli/book_of_rows.h"

namespace books_cli {
namespace {

// Written with slashes, the form in which the book stores dates, unlike the dashes of the CSV
// rows. Being fixed, it keeps the results independent of the day the tests run.
constexpr const char* kToday = "2026/12/30";

TEST(BookCheck, ARightBookHasNoFinding) {
  // Near misses that must stay silent: a blank odometer cell, a reading equal to the earlier 1000,
  // two entries of one date with different costs, and an entry dated today itself.
  const core::RecordCollection book = Book(
      "Entry Date,Category,Cost,Odometer State\n"
      "1998-01-01,Fuel,10.00,1000\n"
      "1998-02-01,Fuel,-2.50,\n"
      "1998-02-01,Fuel,5.00,1000\n"
      "2026-12-30,Fuel,1.00,1300\n",
      ExpenseColumns(), {"10.00", "7.50", "12.50", "13.50"});
  EXPECT_EQ(CheckEntries(book, ExpenseColumns(), kToday), std::vector<std::string>{});
}

TEST(BookCheck, EachFindingNamesItsEntry) {
  // Entry 4's total of 40.00 is right although entry 3's is wrong, so the sum runs over the costs
  // (10 + 10 + 10 + 10), not on from the stored 31.00. Entry 5's total brings no finding, though
  // the costs add up to 1000039.99.
  const core::RecordCollection expenses = Book(
      "Entry Date,Category,Cost,Odometer State\n"
      "1998-01-01,Fuel,10.00,1000\n"
      "1998-02-01,Fuel,10.00,900\n"
      "1998-03-01,Fuel,10.00,1200\n"
      "1998-03-01,Fuel,10.00,1200\n"
      "2999-01-01,Fuel,999999.99,\n",
      ExpenseColumns(), {"10.00", "20.00", "31.00", "40.00", "999,999.99"});
  EXPECT_EQ(CheckEntries(expenses, ExpenseColumns(), kToday),
            (std::vector<std::string>{
                "entry 2 (1998-02-01): Odometer State 900.00 is below 1000.00 of entry 1, dated "
                "before it",
                "entry 3 (1998-03-01): Total 31.00 is not the running total 30.00",
                "entry 4 (1998-03-01): the same as entry 3",
                "entry 5 (2999-01-01): dated after today",
                "entry 5 (2999-01-01): Cost 999999.99 is the largest amount the book holds: the "
                "amount typed may have been larger",
            }));
  const core::RecordCollection trips = Book(
      "Trip Date,Trip Name,Distance\n"
      "2001-03-01,Coast,12.50\n"
      "2001-03-02,Back,3.00\n",
      TripColumns(), {"12.50", "16.00"});
  EXPECT_EQ(
      CheckEntries(trips, TripColumns(), kToday),
      std::vector<std::string>{"entry 2 (2001-03-02): Total 16.00 is not the running total 15.50"});
}

}  // namespace
}  // namespace books_cli
