// The expense book on the command line, run as a user runs it: the report is the print command's
// text file, an import writes all its rows or nothing, keeps the backup and keeps off a book that
// a running copy holds, and bad usage and bad books give their exit status.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data_file.h"
#include "core/expense_record.h"
#include "fendal/fendal_book_window.h"
#include "tests/fendal/book_fixture.h"
#include "tests/support/environment_variable.h"
#include "tests/support/other_process_lock.h"
#include "tests/support/printed_book.h"
#include "tests/support/program_run.h"

namespace fendal::testing {
namespace {

using testsupport::RunProgram;
using namespace std::string_literals;

// Runs the program with the folder as its working directory, so the arguments can name files bare
// and a command without a book works on the DATA.dat there. In the tests below status 2 goes with
// a command line that cannot be followed, and 1 with a command that was refused or failed or, for
// --check, found something.
testsupport::ProgramRun Fendal(const testsupport::TempFolder& folder,
                               const std::vector<std::string>& arguments) {
  return RunProgram(FENDAL_PROGRAM, arguments, folder.path().string());
}

TEST(CommandLine, ReportIsTheTextFileOfThePrintCommand) {
  std::string book;
  std::string printed;
  {
    // The block ends the fixture, with its window and folder, before the program starts; only the
    // two strings pass on. The program then works on the same bytes in a folder of its own, and
    // its standard output must equal what the window's print command put in the text file.
    testsupport::PrintedBook<BookFixture> fixture(4);
    fixture.options();
    fixture.book.window().command(kPrintCommand, 0);
    printed = fixture.report();
    book = fixture.book.folder().read("DATA.dat");
  }
  ASSERT_FALSE(printed.empty());
  testsupport::TempFolder folder;
  folder.write("DATA.dat", book);
  const testsupport::ProgramRun run = Fendal(folder, {"--report"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, printed);
  EXPECT_EQ(run.err, "");
}

constexpr const char* kHeader = "Entry Date,Note Header,Category,Cost\r\n";

TEST(CommandLine, ImportWritesEveryRowOrNothingAndKeepsTheBackup) {
  testsupport::TempFolder folder;
  WriteBook(3);
  const std::string before = folder.read("DATA.dat");
  folder.write("bad.csv", std::string(kHeader) +
                              "1998-03-01,Wash,Care,8.00\r\n"
                              "1998-03-02,Wax,Care,\r\n");
  testsupport::ProgramRun run = Fendal(folder, {"--import-csv", "bad.csv"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "fendal: bad.csv:3: the entry has no Cost\n");
  EXPECT_EQ(folder.read("DATA.dat"), before);
  EXPECT_FALSE(folder.exists("DATA.$$$"));

  folder.write("good.csv", std::string(kHeader) +
                               "1998-01-01,Early,Care,0.50\r\n"
                               "1998-03-02,Wax,Care,10\r\n");
  run = Fendal(folder, {"--import-csv", "good.csv", "DATA.dat"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "2 entries added to " + folder.file("DATA.dat") + "\n");
  EXPECT_EQ(folder.read("DATA.$$$"), before);
  EXPECT_FALSE(folder.exists("DATA.dat.~lock"));  // the book's lock went with the run
  core::DataFile book(kBookKind, 1);
  ASSERT_EQ(book.load(), core::LoadOutcome::Loaded);
  ASSERT_EQ(book.count(), 5);
  // The running totals of the whole book, in date order (costs 1.00, 1.01 and 1.02 before).
  const char* totals[] = {"0.50", "1.50", "2.51", "3.53", "13.53"};
  // Each total adds the entry's cost to the total before it: 0.50, + 1.00 = 1.50, + 1.01 = 2.51, +
  // 1.02 = 3.53, + 10.00 = 13.53. A row put in at the front thus changes the total of every entry
  // after it.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(book.recordAt(i).field(core::kExpenseTotal), totals[i]);
  // The imported row has the same date as the book's first entry, 1998/01/01, and goes in before
  // it.
  EXPECT_EQ(book.recordAt(0).field(core::kExpenseHeader), "Early");
  // The new category joins the list, as one typed into an entry does.
  EXPECT_NE(folder.read("car.cat").find("Care"), std::string::npos);
}

TEST(CommandLine, ImportKeepsOffABookThatARunningCopyHolds) {
  testsupport::TempFolder folder;
  WriteBook(2);
  const std::string before = folder.read("DATA.dat");
  folder.write("rows.csv", std::string(kHeader) + "1998-03-01,Wash,Care,8.00\r\n");
  // Plays the running copy by holding the book's lock, and must live until the run has ended. The
  // import does not wait for the lock but gives up with status 1.
  const testsupport::OtherProcessLock running(folder.file("DATA.dat"));
  ASSERT_TRUE(running.held());
  const testsupport::ProgramRun run = Fendal(folder, {"--import-csv", "rows.csv"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "fendal: " + folder.file("DATA.dat") +
                         " is open in a running fendal; close it there first\n");
  EXPECT_EQ(folder.read("DATA.dat"), before);
}

TEST(CommandLine, ImportStartsANewBookAndExportGivesItBack) {
  testsupport::TempFolder folder;
  // The text is in the form the export itself writes: all nine columns, amounts with two decimals,
  // and a total equal to the running total of the only entry. That is what lets output and input
  // be compared byte for byte. The quoted fields cover a comma, a line break and doubled quotes,
  // and the place name has a letter outside ASCII.
  const std::string csv =
      "Entry Date,Note Header,Service/Purchase Description,Category,Cost,Total,Odometer State,"
      "Place Name and Address,Phone\r\n"
      "1998-01-05,\"Fuel, full\",\"two\nlines \"\"q\"\"\",Fuel,35.50,35.50,12345.00,"
      "Caf\xC3\xA9,(0161)496-0000\r\n";
  folder.write("rows.csv", csv);
  ASSERT_EQ(Fendal(folder, {"--import-csv", "rows.csv", "new.dat"}).status, 0);
  testsupport::ProgramRun run = Fendal(folder, {"--export-csv", "new.dat"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, csv);
  run = Fendal(folder, {"--export-csv", "-o", "out.csv", "new.dat"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(folder.read("out.csv"), csv);
  const std::string book = folder.read("new.dat");
  // Names are matched without regard to case, so NEW.DAT is new.dat, and writing the export there
  // would replace the book with CSV. It counts as a usage error, and the book keeps its bytes.
  run = Fendal(folder, {"--export-csv", "new.dat", "-o", "NEW.DAT"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "fendal: NEW.DAT is the book itself; name another file\n");
  EXPECT_EQ(folder.read("new.dat"), book);
}

// --locale writes for the spreadsheet of the user's locale, the same bytes to a file as to
// standard output, and an import takes it back as it is: the same book again.
TEST(CommandLine, LocaleExportIsForTheUsersSpreadsheetAndImportsBack) {
  testsupport::TempFolder folder;
  folder.write("rows.csv",
               "Entry Date,Note Header,Category,Cost,Odometer State\r\n"
               "1998-01-05,\"Oil; 5W-30\",Service,1234.56,12345\r\n"
               "1998-02-01,\"Tyres, four\",Tyres,-15,\r\n");
  ASSERT_EQ(Fendal(folder, {"--import-csv", "rows.csv", "book.dat"}).status, 0);
  // The program inherits this variable, and LC_ALL outranks LANG and the other LC_ variables, so
  // the tester's own locale has no say. The expected bytes need de_DE.UTF-8 to be installed;
  // without it the program would fall back as it does for xx_XX.UTF-8 below.
  const testsupport::EnvironmentVariable all("LC_ALL", "de_DE.UTF-8");
  testsupport::ProgramRun run = Fendal(folder, {"--export-csv", "--locale", "book.dat"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // With a decimal comma in the locale the fields are parted by semicolons and the amounts quoted,
  // after a UTF-8 byte order mark. The second total is 1234.56 - 15.00 = 1219.56, written
  // "1219,56".
  EXPECT_EQ(run.out,
            "\xEF\xBB\xBF"
            "Entry Date;Note Header;Service/Purchase Description;Category;Cost;Total;"
            "Odometer State;Place Name and Address;Phone\r\n"
            "1998-01-05;\"Oil; 5W-30\";;Service;\"1234,56\";\"1234,56\";\"12345,00\";;\r\n"
            "1998-02-01;\"Tyres, four\";;Tyres;\"-15,00\";\"1219,56\";;;\r\n");
  ASSERT_EQ(Fendal(folder, {"--export-csv", "book.dat", "--locale", "-o", "book.csv"}).status, 0);
  EXPECT_EQ(folder.read("book.csv"), run.out);
  // No option tells the import of the semicolons and decimal commas, though LC_ALL still names the
  // German locale here. The new book must agree with the exported one in every byte, running
  // totals included.
  run = Fendal(folder, {"--import-csv", "book.csv", "copy.dat"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(folder.read("copy.dat"), folder.read("book.dat"));

  // A locale that is not installed is said; the amounts keep their point.
  all.set("xx_XX.UTF-8");
  run = Fendal(folder, {"--export-csv", "--locale", "book.dat"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "fendal: the locale xx_XX.UTF-8 is not installed; the amounts are written with a "
            "decimal point\n");
  EXPECT_TRUE(
      run.out.starts_with("\xEF\xBB\xBF"
                          "Entry Date,Note Header,"))
      << run.out;
  EXPECT_NE(run.out.find(",\"Oil; 5W-30\",,Service,1234.56,1234.56,12345.00,,\r\n"),
            std::string::npos)
      << run.out;
}

// --folder DIR runs the window or the command in DIR, made when missing; a folder that cannot be
// made stops the program before anything else.
TEST(CommandLine, FolderOptionStartsInTheFolderItNames) {
  testsupport::TempFolder folder;
  folder.write("rows.csv", std::string(kHeader) + "1998-03-01,Wash,Care,8.00\r\n");
  // Both levels, books and car, are made. The program is in the new folder by the time it opens
  // the CSV file, so a file in the starting folder has to be named from there, as ../../rows.csv.
  testsupport::ProgramRun run =
      Fendal(folder, {"--folder", "books/car", "--import-csv", "../../rows.csv"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(folder.exists("books/car/DATA.dat"));
  EXPECT_FALSE(folder.exists("DATA.dat"));

  // rows.csv is a file, so no folder can be made below it. Even --version, which needs no folder,
  // prints nothing then.
  run = Fendal(folder, {"--folder", "rows.csv/car", "--version"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "fendal: cannot start in the folder rows.csv/car: Not a directory\n");
  EXPECT_EQ(run.out, "");
}

// --check names each entry that looks wrong on standard output and says so by its exit status;
// it writes nothing.
TEST(CommandLine, CheckTellsWhatLooksWrongAndWritesNothing) {
  testsupport::TempFolder folder;
  folder.write("rows.csv",
               "Entry Date,Category,Cost,Odometer State\r\n"
               "1998-03-01,Fuel,8.00,1500\r\n"
               "1998-04-01,Fuel,9.00,1400\r\n");
  ASSERT_EQ(Fendal(folder, {"--import-csv", "rows.csv"}).status, 0);
  const std::string book = folder.read("DATA.dat");
  const testsupport::ProgramRun run = Fendal(folder, {"--check"});
  EXPECT_EQ(run.status, 1) << run.err;
  // Entries are numbered from 1. The second has 1400.00 on the odometer a month after the first
  // had 1500.00. The finding goes to standard output, as the result of the command, not to
  // standard error.
  EXPECT_EQ(run.out, folder.file("DATA.dat") +
                         ": entry 2 (1998-04-01): Odometer State 1400.00 is below 1500.00 of "
                         "entry 1, dated before it\n");
  EXPECT_EQ(folder.read("DATA.dat"), book);
  EXPECT_FALSE(folder.exists("DATA.$$$"));
  folder.write("good.csv", "Entry Date,Category,Cost\r\n1998-03-01,Fuel,8.00\r\n");
  ASSERT_EQ(Fendal(folder, {"--import-csv", "good.csv", "good.dat"}).status, 0);
  EXPECT_EQ(Fendal(folder, {"--check", "good.dat"}).status, 0);
  // A book that is not there gives 1 as well, so the status alone does not tell a finding from a
  // failure.
  EXPECT_EQ(Fendal(folder, {"--check", "none.dat"}).status, 1);
}

// A row the same as an entry of the book is skipped and counted unless --keep-duplicates; a dry run
// tells what it would add and leaves the folder as it was.
TEST(CommandLine, ImportSkipsDuplicatesAndADryRunWritesNothing) {
  testsupport::TempFolder folder;
  folder.write("rows.csv", std::string(kHeader) + "1998-03-01,Wash,Care,8.00\r\n");
  ASSERT_EQ(Fendal(folder, {"--import-csv", "rows.csv"}).status, 0);
  const std::string book = folder.read("DATA.dat");
  // The first row has another note header than the entry in the book but the same date, category
  // and cost, and that is enough to make it a duplicate.
  folder.write("more.csv", std::string(kHeader) +
                               "1998-03-01,Again,Care,8.00\r\n"
                               "1998-03-02,Wax,Care,12.00\r\n");
  testsupport::ProgramRun run = Fendal(folder, {"--import-csv", "--dry-run", "more.csv"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "would add: 1998-03-02 Care 12.00\n1 entry would be added to " +
                         folder.file("DATA.dat") + ", 1 duplicate skipped\n");
  EXPECT_EQ(folder.read("DATA.dat"), book);
  EXPECT_FALSE(folder.exists("DATA.$$$"));
  EXPECT_FALSE(folder.exists("DATA.dat.~lock"));

  run = Fendal(folder, {"--import-csv", "more.csv"});
  EXPECT_EQ(run.out, "1 entry added to " + folder.file("DATA.dat") + ", 1 duplicate skipped\n");
  // Both rows are in the book by now, so without the option this run would add nothing.
  run = Fendal(folder, {"--import-csv", "more.csv", "--keep-duplicates"});
  EXPECT_EQ(run.out, "2 entries added to " + folder.file("DATA.dat") + "\n");
}

// Another program's header: common names are read as the book's columns and told, --column names
// the others or leaves them out.
TEST(CommandLine, ImportReadsAnotherProgramsHeader) {
  testsupport::TempFolder folder;
  folder.write("other.csv",
               "Date,Amount,Type,Mileage,Vendor,Speed\r\n1998-01-01,10.00,Fuel,1000,Shell,3\r\n");
  testsupport::ProgramRun run = Fendal(folder, {"--import-csv", "other.csv"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("fendal: other.csv:1: unknown column \"Vendor\"\n"), std::string::npos)
      << run.err;
  // The form is the book's column = the file's column, with - on the left for a column to leave
  // out.
  run = Fendal(folder, {"--import-csv", "other.csv", "--column", "-=Speed", "--column",
                        "Place Name and Address=Vendor"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err,
            "fendal: other.csv: the column \"Date\" is read as \"Entry Date\"\n"
            "fendal: other.csv: the column \"Amount\" is read as \"Cost\"\n"
            "fendal: other.csv: the column \"Type\" is read as \"Category\"\n"
            "fendal: other.csv: the column \"Mileage\" is read as \"Odometer State\"\n"
            "fendal: other.csv: the column \"Speed\" is left out\n");
  // The single entry shows that the refused first run added nothing. Mileage 1000 comes out in the
  // form 1000.00.
  EXPECT_EQ(
      Fendal(folder, {"--export-csv"}).out,
      "Entry Date,Note Header,Service/Purchase Description,Category,Cost,Total,Odometer "
      "State,Place Name and Address,Phone\r\n1998-01-01,,,Fuel,10.00,10.00,1000.00,Shell,\r\n");
  // Bogus is no column of the book, which gives status 1; an argument without = is a usage error,
  // status 2.
  EXPECT_EQ(Fendal(folder, {"--import-csv", "other.csv", "--column", "Bogus=Speed"}).status, 1);
  EXPECT_EQ(Fendal(folder, {"--import-csv", "other.csv", "--column", "Speed"}).status, 2);
}

// Without --date-format an import reads the dates in the format of the book's own options (those
// in the book's folder, never written); --date-format names another form. yyyy-mm-dd is read in
// any case.
TEST(CommandLine, ImportReadsDatesInTheBooksFormatOrTheFormGiven) {
  testsupport::TempFolder folder;
  std::filesystem::create_directory(folder.path() / "car");
  // The s suffix counts the zero bytes in; made from a plain literal, the string would end at the
  // first one.
  const std::string dayFirst = "\0\0\x01\0\0\0\0\0\0\0\x01\0\0\0"s;  // COM2, DD/MM/YY
  folder.write("car/CAR.opt", dayFirst);
  folder.write("slashes.csv", std::string(kHeader) +
                                  "05/03/1998,Wash,Care,8.00\r\n"
                                  "1998-03-06,Wax,Care,9.00\r\n");
  folder.write("dots.csv", std::string(kHeader) + "07.03.1998,Polish,Care,10.00\r\n");

  // The book here is DATA.dat in the folder itself, which has no options file, so only yyyy-mm-dd
  // is read.
  testsupport::ProgramRun run = Fendal(folder, {"--import-csv", "slashes.csv"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "fendal: slashes.csv:2: the date 05/03/1998 is not a date in the form yyyy-mm-dd\n");
  // Now CAR.opt beside the book applies, though the program still runs in the outer folder.
  // 05/03/1998 is 5 March, and the yyyy-mm-dd row of the same file is read too.
  run = Fendal(folder, {"--import-csv", "slashes.csv", "car/DATA.dat"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The separators belong to the form: dots do not pass for DD/MM/YYYY, and the same file is read
  // only once --date-format names them.
  run = Fendal(folder, {"--import-csv", "dots.csv", "car/DATA.dat"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "fendal: dots.csv:2: the date 07.03.1998 is not a date in the form DD/MM/YYYY or "
            "yyyy-mm-dd\n");
  run = Fendal(folder, {"--import-csv", "dots.csv", "car/DATA.dat", "--date-format", "DD.MM.YYYY"});
  EXPECT_EQ(run.status, 0) << run.err;
  run = Fendal(folder, {"--export-csv", "car/DATA.dat"});
  EXPECT_EQ(run.out,
            "Entry Date,Note Header,Service/Purchase Description,Category,Cost,Total,Odometer "
            "State,Place Name and Address,Phone\r\n"
            "1998-03-05,Wash,,Care,8.00,8.00,,,\r\n"
            "1998-03-06,Wax,,Care,9.00,17.00,,,\r\n"
            "1998-03-07,Polish,,Care,10.00,27.00,,,\r\n");
  EXPECT_EQ(folder.read("car/CAR.opt"), dayFirst);
  EXPECT_FALSE(folder.exists("CAR.opt"));

  run = Fendal(folder, {"--import-csv", "dots.csv", "--date-format", "DD.MM"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "fendal: --date-format needs a form of DD, MM and YYYY such as DD.MM.YYYY (see fendal "
            "--help)\n");
  EXPECT_FALSE(folder.exists("DATA.dat"));
}

TEST(CommandLine, BadUsageAndBadBooksGiveTheirStatus) {
  testsupport::TempFolder folder;
  folder.write("other.dat", "\x20\xFE\x0DPathwik Roads\0\0\0\0\x01\0\x01\0\x01"s);
  // The literal is split after 0F because F and e are hex digits too and would be taken into the
  // escape. Unlike other.dat this book carries the program's own name, so it is refused for its
  // two-digit years and not as another program's.
  folder.write("old.dat",
               "\xEF\xFE\x0F"
               "Fendal Registry\0\0\0\0\x01\0\x01\0\x01"s);
  folder.write("cut.dat",
               "\x20\xFE\x0F"
               "Fendal"s);
  // A good row, so that the import cases with old.dat and cut.dat fail for the book and not for
  // the CSV file.
  folder.write("rows.csv", std::string(kHeader) + "1998-03-01,Wash,Care,8.00\r\n");
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string err;
  } cases[] = {
      {{"--nope"}, 2, "fendal: unknown command \"--nope\" (see fendal --help)\n"},
      {{"--export-csv", "a.dat", "b.dat"},
       2,
       "fendal: unexpected argument \"b.dat\" (see fendal --help)\n"},
      {{"--export-csv", "-o"}, 2, "fendal: -o needs a file name (see fendal --help)\n"},
      {{"--import-csv"},
       2,
       "fendal: --import-csv needs the CSV file to import (see fendal --help)\n"},
      {{"--report", "-x"}, 2, "fendal: unknown option \"-x\" (see fendal --help)\n"},
      {{"--export-csv"}, 1, "fendal: there is no book " + folder.file("DATA.dat") + "\n"},
      {{"--report", "other.dat"},
       1,
       "fendal: " + folder.file("other.dat") + " is a book of another program (Pathwik Roads)\n"},
      {{"--import-csv", "none.csv"}, 1, "fendal: none.csv cannot be read\n"},
      {{"--import-csv", "rows.csv", "old.dat"},
       1,
       "fendal: " + folder.file("old.dat") +
           " has two-digit years; open it in fendal once to convert it\n"},
      {{"--import-csv", "rows.csv", "cut.dat"},
       1,
       "fendal: " + folder.file("cut.dat") + " is damaged or is not a book\n"},
  };
  // The cases share the folder, and the one for a missing DATA.dat holds only as long as no case
  // before it creates that book.
  for (const Case& c : cases) {
    const testsupport::ProgramRun run = Fendal(folder, c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments[0];
    EXPECT_EQ(run.err, c.err);
  }
  const testsupport::ProgramRun help = Fendal(folder, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: fendal [--folder [DIR]] [COMMAND]\n")) << help.out;
  EXPECT_EQ(Fendal(folder, {"--version"}).out.substr(0, 7), "fendal ");
  EXPECT_FALSE(folder.exists("DATA.dat"));
  EXPECT_FALSE(folder.exists("old.$$$"));
  EXPECT_FALSE(folder.exists("cut.$$$"));
  // A refused book's lock goes with the run as well.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    EXPECT_FALSE(entry.path().string().ends_with(".~lock")) << entry.path();
}

}  // namespace
}  // namespace fendal::testing
