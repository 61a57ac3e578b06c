/*
 * Loads and saves options files and checks the resulting bytes, port name and date format. A block
 * is 14 bytes, seven little-endian 16-bit words, and a word counts as set only when it is 1.
 * LoadExpenseOptions also changes the current date format, which the whole run shares, so the
 * table tests set it to a known value before each case. StartingDateFormat reads a file's format
 * without touching that state.
 */
#include "fendal/expense_options.h"

#include <gtest/gtest.h>

#include "aids/date_format.h"
#include "core/program_state.h"
#include "tests/support/hex.h"

namespace {

using core::DateFormat;
using testsupport::Hex;

class OptionsFile : public ::testing::Test {
 protected:
  testsupport::TempFolder folder_;
};

TEST_F(OptionsFile, WithoutFileTheBuiltInBlockIsWritten) {
  fendal::ExpenseBookOptions options;
  // False means that no block was read; the options then hold the built-in block, which can be
  // used and saved like a read one.
  EXPECT_FALSE(fendal::LoadExpenseOptions("CAR.opt", options));
  EXPECT_EQ(fendal::ModemPortName(options), "COM2");
  EXPECT_EQ(aids::CurrentDateFormat(), DateFormat::YearMonthDay);
  ASSERT_TRUE(fendal::SaveExpenseOptions("CAR.opt", options));
  // Words 1 and 6 are set: COM2 and year/month/day.
  EXPECT_EQ(folder_.read("CAR.opt"), Hex("00 00 01 00 00 00 00 00 00 00 00 00 01 00"));
}

TEST_F(OptionsFile, BlocksAsRead) {
  struct Case {
    const char* name;
    std::string bytes;
    bool read;
    const char* port;
    DateFormat format;  // the current format before loading is day/month/year
  };
  // With no port word set the port falls back to COM4, not to the built-in COM2, which applies
  // only when fewer than 14 bytes are there. In the case with 02 and FF FF, words 0 and 4 are
  // ignored and word 6 gives year/month/day.
  const Case cases[] = {
      {"COM1, MM/DD/YY", Hex("01 00 00 00 00 00 00 00 01 00 00 00 00 00"), true, "COM1",
       DateFormat::MonthDayYear},
      {"COM3, YY/MM/DD", Hex("00 00 00 00 01 00 00 00 00 00 00 00 01 00"), true, "COM3",
       DateFormat::YearMonthDay},
      {"several ports and formats: the first wins",
       Hex("00 00 01 00 01 00 01 00 01 00 01 00 01 00"), true, "COM2", DateFormat::MonthDayYear},
      {"no word set: COM4, format unchanged", std::string(14, '\0'), true, "COM4",
       DateFormat::DayMonthYear},
      {"words other than 1 count as not set", Hex("02 00 00 00 00 00 00 00 FF FF 00 00 01 00"),
       true, "COM4", DateFormat::YearMonthDay},
      {"longer file: its first 14 bytes", Hex("01 00 00 00 00 00 00 00 01 00 00 00 00 00 07 07"),
       true, "COM1", DateFormat::MonthDayYear},
      {"13 bytes: built-in block, format unchanged", Hex("01 00 00 00 00 00 00 00 01 00 00 00 00"),
       false, "COM2", DateFormat::DayMonthYear},
      {"empty", "", false, "COM2", DateFormat::DayMonthYear},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::TheProgramState().reset();  // each case as a fresh start
    aids::SetCurrentDateFormat(DateFormat::DayMonthYear);
    // The case of the name differs from the one loaded and saved below, so both calls must find
    // the existing file whatever its capitals.
    folder_.write("car.OPT", c.bytes);
    fendal::ExpenseBookOptions options;
    EXPECT_EQ(fendal::LoadExpenseOptions("CAR.opt", options), c.read);
    EXPECT_EQ(fendal::ModemPortName(options), c.port);
    EXPECT_EQ(aids::CurrentDateFormat(), c.format);
    if (c.read) {
      ASSERT_TRUE(fendal::SaveExpenseOptions("CAR.opt", options));
      // The words go back as they were read, even 02 or FF FF and several ports at once; only
      // bytes after the 14th are dropped.
      EXPECT_EQ(folder_.read("car.OPT"), c.bytes.substr(0, 14));
    }
  }
}

// A block that was not read whole is kept as CAR.opt.bad before it is replaced; one that was
// read whole is replaced as it always was.
TEST_F(OptionsFile, ADamagedFileIsKeptAsideAndAWholeOneIsReplacedWithoutACopy) {
  const struct {
    const char* bytes;
    bool keptAside;
  } cases[] = {
      {"01 00 00 00", true},
      {"01 00 00 00 00 00 00 00 00 00 01 00 00 00 07", true},  // a byte too many
      {"01 00 00 00 00 00 00 00 00 00 01 00 00 00", false},
  };
  for (const auto& c : cases) {
    // A folder for each case, so that a CAR.opt.bad from one case cannot count for the next.
    testsupport::TempFolder folder;
    folder.write("CAR.opt", Hex(c.bytes));
    fendal::ExpenseBookOptions options;
    (void)fendal::LoadExpenseOptions("CAR.opt", options);
    (void)fendal::SaveExpenseOptions("CAR.opt", options);
    EXPECT_EQ(folder.exists("CAR.opt.bad"), c.keptAside) << c.bytes;
    if (c.keptAside) {
      EXPECT_EQ(folder.read("CAR.opt.bad"), Hex(c.bytes));
      EXPECT_NE(folder.read("CAR.opt"), Hex(c.bytes));
    } else {
      EXPECT_EQ(folder.read("CAR.opt"), Hex(c.bytes));
    }
  }
}

// The format another book's options give, as that book's program would start with it; the
// date format of this run stays as it is.
TEST_F(OptionsFile, StartingFormatOfAnotherBook) {
  struct Case {
    const char* name;
    std::string bytes;
    DateFormat format;
  };
  // Unlike loading, a block with no format word gives year/month/day here, not the current format.
  // The 13 bytes have word 4 set, for month/day/year, but a short block is not used at all.
  const Case cases[] = {
      {"DD/MM/YY", Hex("00 00 01 00 00 00 00 00 00 00 01 00 00 00"), DateFormat::DayMonthYear},
      {"no word set: the built-in format", std::string(14, '\0'), DateFormat::YearMonthDay},
      {"13 bytes", Hex("00 00 00 00 00 00 00 00 01 00 00 00 00"), DateFormat::YearMonthDay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No case expects this format, so a result taken from the current format would show.
    aids::SetCurrentDateFormat(DateFormat::MonthDayYear);
    folder_.write("other.opt", c.bytes);
    EXPECT_EQ(fendal::StartingDateFormat("other.opt"), c.format);
    EXPECT_EQ(aids::CurrentDateFormat(), DateFormat::MonthDayYear);
  }
  EXPECT_EQ(fendal::StartingDateFormat("none.opt"), DateFormat::YearMonthDay);
}

}  // namespace
