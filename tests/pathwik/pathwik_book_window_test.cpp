// The trip book's window: pathwik.opt and the date format, the summary buttons' columns, the
// popup's Quick Record View and Delete Record, the period-only filter and Load, another program's
// book, and the options dialog without its port group.
#include <gtest/gtest.h>

#include "aids/date_format.h"
#include "aids/display_filter.h"
#include "aids/filters_dialog.h"
#include "book/data_file_message_boxes.h"
#include "book/record_popup_commands.h"
#include "core/data_file_messages.h"
#include "core/settings_file.h"
#include "core/trip_record.h"
#include "pathwik/trip_book_dialog.h"
#include "pathwik/trip_options_dialog.h"
#include "platform/testing/file_faults.h"
#include "platform/ui/dialog.h"
#include "tests/pathwik/trip_book_fixture.h"

namespace pathwik::testing {
namespace {

using platform::Answer;
using platform::Dialog;
using testsupport::Hex;
using testsupport::ToHex;
using Texts = std::vector<std::string>;

// Date, name, distance and running total. The totals have to add up, 10.00 + 2.50 = 12.50 and
// 12.50 + 5.00 = 17.50, because the delete test relies on them.
const std::vector<Trip> kTrips = {{"1998/01/01", "Work", "10.00", "10.00"},
                                  {"1998/02/01", "", "2.50", "12.50"},
                                  {"1998/03/01", "Beach", "5.00", "17.50"}};

Texts Columns(aids::SummaryButton& button) {
  Texts texts;
  for (const aids::ColumnItem& column : *button.columns()) texts.push_back(column.text);
  return texts;
}

// The expense book's COM3 button, which the trip book's dialog has not.
constexpr int kExpenseCom3Button = 103;

TEST(PathwikOptions, ChoosingDayMonthYearIsWrittenAtExit) {
  TripBookFixture book(kTrips);
  // No pathwik.opt is given here, so the dates start out as year/month/day.
  EXPECT_EQ(Columns(book.button(160)), (Texts{"1998/01/01", "Work", "10.00"}));
  book.script().onDialog("OPTIONS_DLG", [](Dialog& d) {
    EXPECT_FALSE(d.hasControl(kExpenseCom3Button));  // no port group
    EXPECT_EQ(d.check(TripOptionButton(kTripYearMonthDay)), platform::kChecked);
    d.click(TripOptionButton(kTripDayMonthYear));
    d.click(platform::kOk);
  });
  book.window().click(core::command::Options);
  // The button follows the new format as soon as the dialog closes with OK, before anything is
  // saved.
  EXPECT_EQ(Columns(book.button(160)).front(), "01/01/1998");
  book.frame().close();
  // Three words of two bytes, low byte first, for month/day/year, day/month/year and
  // year/month/day; the second one is set.
  EXPECT_EQ(ToHex(book.folder().read(kOptionsFile)), "00 00 01 00 00 00");
}

TEST(PathwikOptions, TheFirstWordSetWinsAndAShortFileChoosesNone) {
  const struct {
    // In the first row two words are set: the first decides the format, yet the dialog ticks both
    // buttons. The last row ends in the middle of the second word, so no button is ticked and
    // dates fall back to year/month/day.
    const char* bytes;
    core::DateFormat format;
    Texts checked;  // month/day/year, day/month/year, year/month/day
  } cases[] = {
      {"01 00 01 00 00 00", core::DateFormat::MonthDayYear, {"1", "1", "0"}},
      {"00 00 00 00 01 00", core::DateFormat::YearMonthDay, {"0", "0", "1"}},
      {"00 00 01", core::DateFormat::YearMonthDay, {"0", "0", "0"}},
  };
  for (const auto& c : cases) {
    TripBookFixture book({}, {{kOptionsFile, Hex(c.bytes)}});
    EXPECT_EQ(aids::CurrentDateFormat(), c.format) << c.bytes;
    Texts checked;
    book.script().onDialog("OPTIONS_DLG", [&checked](Dialog& d) {
      for (int id : kTripOptionButtons) checked.push_back(std::to_string(d.check(id)));
      // Cancel, because the test is only looking at the buttons.
      d.click(platform::kCancel);
    });
    book.window().click(core::command::Options);
    EXPECT_EQ(checked, c.checked) << c.bytes;
  }
}

TEST(PathwikPopup, FourQuickViewLinesAndDeleteLowersTheLaterTotals) {
  TripBookFixture book(kTrips);
  // A trip without a name: date and total, an empty middle column.
  EXPECT_EQ(Columns(book.button(161)), (Texts{"1998/02/01", "", "12.50"}));
  Texts lines;
  // The first item's submenu holds the quick view lines. The returned command stands for the
  // user's choice in the menu, so one right click both reads the lines and deletes the record.
  book.script().onPopupMenu([&lines](const platform::PopupMenu& menu) {
    for (const auto& item : menu.items().front().submenu->items()) lines.push_back(item.text);
    return aids::kDeleteRecord;
  });
  // Must be queued before the right click, which runs the whole deletion, question included,
  // before it returns.
  book.script().answer("Are you sure that you want to Delete the item?", "CONFIRM", Answer::Yes);
  book.rightClick(161);
  EXPECT_EQ(lines, (Texts{"Date: 1998/02/01", "Trip: ", "Distance: 2.50", "Total: 12.50"}));
  // The deleted distance of 2.50 is taken off the total after it, 17.50 - 2.50 = 15.00; the total
  // before it stays at 10.00.
  EXPECT_EQ(book.column(core::kTripTotal), (Texts{"10.00", "15.00"}));
  // The next trip moves up into the button of the deleted one.
  EXPECT_EQ(Columns(book.button(161)), (Texts{"1998/03/01", "Beach", "15.00"}));
}

TEST(PathwikFilters, PeriodOnlyAndLoadGoesBackToAllDates) {
  TripBookFixture book(kTrips);
  book.script().onDialog("DIALOG_1", [](Dialog& d) {
    EXPECT_FALSE(d.hasControl(aids::kAllCategories));
    d.click(aids::kDefinedPeriod);
    d.setText(aids::kFromDate, "1998/02/01");
    d.setText(aids::kToDate, "1998/12/31");
    d.click(platform::kOk);
  });
  book.window().click(core::command::Filters);
  // The period starts on the second trip's own date, so the first day counts as inside. That trip
  // has no name and shows as an empty text.
  EXPECT_EQ(book.column(core::kTripName), (Texts{"", "Beach"}));

  // The file dialog is cancelled, so no other book is loaded, yet choosing Load has already put
  // the filter back to all dates.
  book.script().cancelFileDialog();
  book.window().click(core::command::Load);
  EXPECT_TRUE(aids::ProgramFilterSettings().allDates);
  // The filter had hidden the first trip without removing it from the data.
  EXPECT_EQ(book.data().count(), 3);
}

TEST(PathwikBook, AnExpenseBookIsRefusedAndKeptAside) {
  testsupport::TempFolder folder;
  {
    platform::testing::Script script;
    script.answer(core::data_file_messages::kCannotOpen, "WARNING", Answer::Ok);
    core::DataFile expenses("Fendal Registry", 1);
    // There is no file in the new folder yet; the save that follows creates the book of the other
    // kind.
    EXPECT_EQ(expenses.load(), core::LoadOutcome::Missing);
    EXPECT_EQ(expenses.save(), core::SaveOutcome::Saved);
  }
  const std::string original = folder.read("DATA.dat");
  {
    // A new script, so that the count of boxes below covers the trip book's load alone.
    platform::testing::Script script;
    script.answer(std::string(core::data_file_messages::kOtherKindBefore) + "Fendal Registry" +
                      core::data_file_messages::kOtherKindAfter +
                      core::data_file_messages::kOtherKindKept,
                  "ERROR", Answer::Ok);
    core::DataFile trips(kBookKind, 1);
    core::DataFileMessageBoxes messages(nullptr);
    // Attached before the load, so that the refusal reaches the user as a message box.
    trips.setReporter(messages);
    EXPECT_EQ(trips.load(), core::LoadOutcome::OtherKind);
    // The three message parts arrive as one box, not as three.
    EXPECT_EQ(script.boxes().size(), 1u);
  }
  // The refused load must leave the other program's book byte for byte as it was.
  EXPECT_EQ(folder.read("DATA.dat"), original);
}

TEST(PathwikExit, AFailedSaveKeepsTheRegularEntriesForTheNextExit) {
  const std::string entries = Hex("01 00 1F 00 01 00 C7 07 04 00 57 6F 72 6B 00 00 02 00 31 30 00");
  TripBookFixture book(kTrips, {{kRegularEntriesFile, entries}});
  // Both saves fail on the full disk, the regular entries and then the book. The Yes to the last
  // question keeps the window open.
  book.script()
      .answer(kRegularEntriesSaveError, "ERROR", Answer::Ok)
      .answer(core::data_file_messages::kSaveError, "ERROR", Answer::Ok)
      .answer(core::data_file_messages::kKeepOpen, core::data_file_messages::kKeepOpenCaption,
              Answer::Yes);
  // The file no longer holds the list, so the exit has to write it.
  book.folder().write(kRegularEntriesFile, "older");
  platform::testing::SimulateFullDisk(true);
  book.frame().close();
  platform::testing::ClearFileFaults();
  // Asserted, because the second close below needs a window that is still open.
  ASSERT_FALSE(book.frame().isClosed());
  // The list has to stay in memory after the failed write; it is what the next exit saves.
  EXPECT_EQ(book.window().tripAids().regularEntries.count(), 1);
  // Room again: the next exit writes the list whole.
  book.frame().close();
  EXPECT_TRUE(book.frame().isClosed());
  // All three boxes belong to the first exit, so the second one passed without a message.
  EXPECT_EQ(book.script().boxes().size(), 3u);
  EXPECT_EQ(ToHex(book.folder().read(kRegularEntriesFile)), ToHex(entries));
}

TEST(PathwikExit, DamagedSettingsAreReadAsFarAsTheyGoAndKeptAside) {
  // Forty entries under a count of 65535.
  std::string entries;
  // Counting from 10 keeps every header at seven characters, "Trip 10" to "Trip 49", to match the
  // fixed length 07 00 written before it.
  for (int i = 0; i < 40; ++i) {
    const std::string header = "Trip " + std::to_string(10 + i);
    entries += Hex("C7 07 07 00") + header + Hex("00 00 01 00") + "5";
  }
  const std::map<std::string, std::string> damaged = {
      {kRegularEntriesFile, Hex("FF FF 28 00 01 00") + entries + Hex("00")},
      {kDistanceCalcFile, "Start"},
      {kOptionsFile, Hex("00 00 01")},
  };
  TripBookFixture book(kTrips, damaged);
  // The count claims 65535 entries, but reading stops where the data does and keeps the 40 that
  // are whole.
  EXPECT_EQ(book.window().tripAids().regularEntries.count(), 40);
  book.frame().close();
  // The exit writes the true count, 28 00 for 40, in place of FF FF and leaves the entries
  // unchanged.
  EXPECT_EQ(ToHex(book.folder().read(kRegularEntriesFile)),
            ToHex(Hex("28 00 28 00 01 00") + entries + Hex("00")));
  // The damaged bytes of all three files must survive beside them under the suffix, because the
  // exit writes the settings anew.
  for (const auto& [name, bytes] : damaged) {
    EXPECT_EQ(ToHex(book.folder().read(name + core::kNotReadWholeSuffix)), ToHex(bytes)) << name;
  }
}

}  // namespace
}  // namespace pathwik::testing
