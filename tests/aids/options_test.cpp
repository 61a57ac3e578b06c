/*
 * Checks how an options file becomes the modem port and the date format, and how the block is
 * written back. The block is seven two-byte words, low byte first; the first four bear on the port
 * and the last three on the format. Loading changes the program-wide options and current format,
 * so the cases set both before they load. The last test reads another book's file for its format
 * and requires this run's state to stay put.
 */
#include "aids/options.h"

#include <gtest/gtest.h>

#include "aids/trip_book_options.h"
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
  // False means that no block was read, yet the built-in one is in place afterwards: word 1 gives
  // COM2 and word 6 gives year/month/day.
  EXPECT_FALSE(aids::LoadOptions("CAR.opt"));
  EXPECT_EQ(aids::ModemPortName(aids::TheOptions()), "COM2");
  EXPECT_EQ(aids::CurrentDateFormat(), DateFormat::YearMonthDay);
  ASSERT_TRUE(aids::SaveOptions("CAR.opt"));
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
  // A word counts as set when it equals 1, and the lowest set word of its group wins. With words 1
  // to 6 all set, word 1 gives COM2 and word 4 gives month/day/year.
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
    // Day/month/year differs from the built-in year/month/day, so a format left unchanged can be
    // told from one reset to the default.
    aids::SetCurrentDateFormat(DateFormat::DayMonthYear);
    // The name differs in case from the one loaded, so both loading and saving have to find the
    // file regardless of case.
    folder_.write("car.OPT", c.bytes);
    EXPECT_EQ(aids::LoadOptions("CAR.opt"), c.read);
    EXPECT_EQ(aids::ModemPortName(aids::TheOptions()), c.port);
    EXPECT_EQ(aids::CurrentDateFormat(), c.format);
    // A block that was read goes back byte for byte, even words such as FF FF that count as not
    // set; a 16-byte file shrinks to 14.
    if (c.read) {
      ASSERT_TRUE(aids::SaveOptions("CAR.opt"));
      EXPECT_EQ(folder_.read("car.OPT"), c.bytes.substr(0, 14));
    }
  }
}

// The format another book's options give, as that book's program would start with it; the
// options of this run stay as they are.
TEST_F(OptionsFile, StartingFormatOfAnotherBook) {
  struct Case {
    const char* name;
    std::string bytes;
    bool trip;
    DateFormat format;
  };
  // A trip book's block is three words, all for the format, so 6 bytes suffice and 5 give the
  // built-in format.
  const Case cases[] = {
      {"DD/MM/YY", Hex("00 00 01 00 00 00 00 00 00 00 01 00 00 00"), false,
       DateFormat::DayMonthYear},
      {"no word set: the built-in format", std::string(14, '\0'), false, DateFormat::YearMonthDay},
      {"13 bytes", Hex("00 00 00 00 00 00 00 00 01 00 00 00 00"), false, DateFormat::YearMonthDay},
      {"trip book, word 0 first", Hex("01 00 01 00 00 00"), true, DateFormat::MonthDayYear},
      {"trip book, 5 bytes", Hex("00 00 01 00 00"), true, DateFormat::YearMonthDay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    aids::SetCurrentDateFormat(DateFormat::MonthDayYear);
    folder_.write("other.opt", c.bytes);
    EXPECT_EQ(
        c.trip ? aids::StartingTripDateFormat("other.opt") : aids::StartingDateFormat("other.opt"),
        c.format);
    EXPECT_EQ(aids::CurrentDateFormat(), DateFormat::MonthDayYear);
    EXPECT_EQ(aids::TheOptions(), aids::ExpenseBookOptions{});
  }
  // A missing file gives the built-in format, as a short one does.
  EXPECT_EQ(aids::StartingDateFormat("none.opt"), DateFormat::YearMonthDay);
  EXPECT_EQ(aids::StartingTripDateFormat("none.opt"), DateFormat::YearMonthDay);
}

}  // namespace
