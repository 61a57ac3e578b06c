// The trip book's report on the command line is the print command's text file, in the date
// format of the book folder's options; an import reads that format too.
#include <gtest/gtest.h>

#include "book/book_window.h"
#include "tests/pathwik/trip_book_fixture.h"
#include "tests/support/printed_book.h"
#include "tests/support/program_run.h"

namespace pathwik::testing {
namespace {

TEST(TripCommandLine, ReportIsTheTextFileOfThePrintCommand) {
  // Day/month/year: the second of the three date format words.
  const std::string dayMonthYear("\0\0\1\0\0\0", 6);
  std::string book;
  std::string printed;
  {
    testsupport::PrintedBook<TripBookFixture> fixture(
        std::vector<Trip>{{"1998/03/01", "Home", "10.00", "10.00"},
                          {"1998/03/05", "Beach", "100.00", "110.00"}},
        std::map<std::string, std::string>{{"pathwik.opt", dayMonthYear}});
    fixture.options();
    fixture.book.window().command(core::command::Print, 0);
    printed = fixture.report();
    book = fixture.book.folder().read("DATA.dat");
  }
  ASSERT_NE(printed.find("05/03/1998"), std::string::npos);
  testsupport::TempFolder folder;
  folder.write("DATA.dat", book);
  folder.write("pathwik.opt", dayMonthYear);
  const testsupport::ProgramRun run =
      testsupport::RunProgram(PATHWIK_PROGRAM, {"--report"}, folder.path().string());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, printed);
}

// An import reads the dates in the format of the book's own options too, here month/day/year.
TEST(TripCommandLine, ImportReadsDatesInTheBooksOwnFormat) {
  testsupport::TempFolder folder;
  folder.write("pathwik.opt", std::string("\1\0\0\0\0\0", 6));
  folder.write("trips.csv", "Trip Date,Trip Name,Distance\r\n03/05/2001,Coast,12.5\r\n");
  testsupport::ProgramRun run = testsupport::RunProgram(
      PATHWIK_PROGRAM, {"--import-csv", "trips.csv"}, folder.path().string());
  EXPECT_EQ(run.status, 0) << run.err;
  run = testsupport::RunProgram(PATHWIK_PROGRAM, {"--export-csv"}, folder.path().string());
  EXPECT_EQ(run.out,
            "Trip Date,Trip Name,Notes,Distance,Total\r\n2001-03-05,Coast,,12.50,12.50\r\n");
}

}  // namespace
}  // namespace pathwik::testing
