// The trip record page: the record check, the Total recalculation and when it runs, the
// leave-page question, Record, Delete, the Regular Entries and the distance calculator applied to
// a page, and right-click help.
#include "pathwik/trip_record_page.h"

#include <gtest/gtest.h>

#include "book/detail_spread.h"
#include "core/trip_record.h"
#include "pathwik/distance_dialog.h"
#include "pathwik/regular_entry_dialogs.h"
#include "pathwik/trip_detail_dialog.h"
#include "pathwik/trip_help_texts.h"
#include "platform/os/clock.h"
#include "platform/ui/dialog.h"
#include "tests/pathwik/trip_book_fixture.h"

namespace pathwik::testing {
namespace {

using platform::Answer;
using platform::Dialog;
using Texts = std::vector<std::string>;
namespace spread = core::spread;

// Appends the strings in the order of a trip's fields: date, name, notes, distance, total. The
// record gets just as many fields as strings are given, so a list of four builds a trip without a
// total, as the totals test does.
core::BookRecord TripOf(const Texts& fields) {
  core::BookRecord record;
  for (const std::string& field : fields) record.appendField(field);
  return record;
}

// Notes may be missing, but they do not stand in for a name or a distance. A blank trip passes as
// a special case, and it must be blank in all five fields: a total of 12.00 with nothing else is
// refused.
TEST(TripRecord, AcceptedWithDateNameAndDistanceOrWhollyBlank) {
  const struct {
    Texts fields;
    bool accepted;
  } cases[] = {
      {{"1998/01/01", "Work", "", "5"}, true},
      {{"1998/01/01", " ", "", " "}, true},  // spaces count as text
      {{"1998/01/01", "", "notes", "5"}, false},
      {{"1998/01/01", "Work", "notes", ""}, false},
      {{"", "Work", "", ""}, false},
      {{"", "", "", "", "12.00"}, false},
      {{"", "", "", "", ""}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(core::IsAcceptableTrip(TripOf(c.fields)), c.accepted)
        << ::testing::PrintToString(c.fields);
  }
}

TEST(TripTotals, RunOverEveryTripReadingTextThatIsNoNumberAsZero) {
  core::RecordCollection book;
  for (const char* distance : {"10.00", "2.5", "", "1,000", "12km"}) {
    book.addRecord(std::make_unique<core::BookRecord>(TripOf({"1998/01/01", "T", "", distance})),
                   core::kTripFieldCount);
  }
  // Each total is the sum so far: 10.00, then 2.5 makes 12.50, the empty distance adds nothing,
  // and 1,000 is read past its comma to make 1,012.50. The text 12km adds 0 and not 12, so leading
  // digits do not count. The expected list relies on the trips staying in the order they were
  // added.
  RecomputeTripTotals(book);
  Texts totals;
  for (int i = 0; i < book.count(); ++i) totals.push_back(book.record(i).field(core::kTripTotal));
  EXPECT_EQ(totals, (Texts{"10.00", "12.50", "12.50", "1,012.50", "1,012.50"}));
}

// Four trips whose stored totals are stale, so that a recalculation shows.
const std::vector<Trip> kTrips = {{"1998/01/01", "A", "1.00", "0"},
                                  {"1998/01/02", "B", "2.00", "0"},
                                  {"1998/01/03", "C", "3.00", "0"},
                                  {"1998/01/04", "D", "4.00", "0"}};

TEST(TripRecordPage, AChangedDistanceRecomputesWhenThePageIsLeftAndNotesAloneDoNot) {
  TripBookFixture book(kTrips);
  book.runSpread(0, [](Dialog& d) {
    d.type(detail::LeftNotes, " more");
    d.click(spread::PageDown);
    d.click(spread::TableOfContents);
  });
  // The typed notes change the page, yet the stale zeros survive PageDown: with no distance
  // changed, no recalculation runs.
  EXPECT_EQ(book.column(core::kTripTotal), (Texts{"0", "0", "0", "0"}));
  book.runSpread(0, [](Dialog& d) {
    d.setText(detail::LeftDistance, "");
    d.type(detail::LeftDistance, "10");
    d.click(spread::PageDown);
    d.click(spread::TableOfContents);
  });
  // One edited distance moves the totals of the trips after it, those beyond this spread included:
  // 10, 10 + 2 = 12, 12 + 3 = 15, 15 + 4 = 19.
  EXPECT_EQ(book.column(core::kTripTotal), (Texts{"10.00", "12.00", "15.00", "19.00"}));
}

TEST(TripRecordPage, RecordRecomputesAndBeepsTwiceEvenUnchanged) {
  TripBookFixture book(kTrips);
  // Index 2 opens the spread with C on the left and D on the right. Their totals take in the trips
  // before them: 1 + 2 + 3 = 6.00, and 4 more make 10.00. They are read from the open dialog, so
  // Record has to refresh the pages in place.
  book.runSpread(2, [](Dialog& d) {
    d.click(core::spread::Record);
    EXPECT_EQ(d.text(detail::LeftTotal), "6.00");
    EXPECT_EQ(d.text(detail::RightTotal), "10.00");
    d.click(spread::TableOfContents);
  });
  // Counted after the spread has closed, so opening, Record and leaving together may beep no more
  // than twice.
  EXPECT_EQ(book.script().beeps(), 2);
}

TEST(TripRecordPage, AnIncompletePageAsksAndYesDropsIt) {
  TripBookFixture book({});
  // The answer has to be in place before the spread runs, because the question comes up while the
  // click that leaves the page is being handled.
  book.script().answer(kIncompleteTripQuestion, "WARNING", Answer::Yes);
  book.runSpread(0, [](Dialog& d) {
    d.type(detail::LeftDate, "19980201");
    d.type(detail::LeftDistance, "12");
    d.click(spread::TableOfContents);
  });
  EXPECT_EQ(book.script().boxes().size(), 2u);  // the missing data file, then the question
  EXPECT_EQ(book.data().count(), 0);
}

TEST(TripRecordPage, DeleteRecomputesWhateverTheAnswer) {
  TripBookFixture book(kTrips);
  // The answers are used in this order: No for the left page, Yes for the right.
  book.script()
      .answer("Are you sure that you want to Delete the item?", "CONFIRM", Answer::No)
      .answer("Are you sure that you want to Delete the item?", "CONFIRM", Answer::Yes);
  book.runSpread(0, [](Dialog& d) {
    d.click(spread::DeleteLeft);
    // Trip A was kept, but its refused deletion still recalculated the book: B now shows 1 + 2
    // instead of its stale 0.
    EXPECT_EQ(d.text(detail::RightTotal), "3.00");
    d.click(spread::DeleteRight);
    // With B gone, C moves up to the right page and its total is 1 + 3.
    EXPECT_EQ(d.text(detail::RightTotal), "4.00");
    d.click(spread::TableOfContents);
  });
  EXPECT_EQ(book.column(core::kTripName), (Texts{"A", "C", "D"}));
  EXPECT_EQ(book.column(core::kTripTotal), (Texts{"1.00", "4.00", "8.00"}));
}

TEST(TripRecordPage, ARegularEntryFillsOnlyItsPage) {
  TripBookFixture book(kTrips);
  // The regular entry holds no date, so the page is given today's. Fixing the clock makes that
  // date predictable.
  platform::testing::SetToday({2026, 12, 22});
  book.window().tripAids().regularEntries.insert(
      std::make_unique<RegularEntry>("Commute", "", "25"));
  // OK is clicked with no line chosen first; the list's one entry is taken as it stands.
  book.script().onDialog("REGULAR_LIST", [](Dialog& l) { l.click(platform::kOk); });
  book.runSpread(0, [](Dialog& d) {
    d.click(detail::RegularRight);
    EXPECT_EQ(d.text(detail::LeftName), "A");
    EXPECT_EQ(d.text(detail::RightDate), "2026/12/22");
    EXPECT_EQ(d.text(detail::RightName), "Commute");
    EXPECT_EQ(d.text(detail::RightNotes), "");
    EXPECT_EQ(d.text(detail::RightDistance), "25.00");  // as the field keeps a distance
    // Filling the page does not recalculate: the total stays at its stale 0 until the page is
    // left.
    EXPECT_EQ(d.text(detail::RightTotal), "0");
    d.click(spread::TableOfContents);
  });
  // Commute took the place of B, and its date of 2026 moves it behind the trips of 1998. The last
  // total is therefore 1 + 3 + 4 + 25 = 33.00.
  EXPECT_EQ(book.column(core::kTripName), (Texts{"A", "C", "D", "Commute"}));
  EXPECT_EQ(book.column(core::kTripTotal).back(), "33.00");
  // The fixed date outlives the fixture, so it is cleared here to keep it from later tests.
  platform::testing::ClearToday();
}

// The name becomes part of the test's name, where GoogleTest does not accept spaces. The totals
// are those of all four trips once the page has been left.
struct CalculatedCase {
  const char* name;
  std::string start;
  std::string end;
  std::string distance;
  Texts totals;
};

class TripCalculatedDistance : public ::testing::TestWithParam<CalculatedCase> {};

// A negative distance reaches the field too, although it cannot be typed there.
TEST_P(TripCalculatedDistance, TheDistanceCalculatorWritesIntoItsPage) {
  const CalculatedCase& c = GetParam();
  TripBookFixture book(kTrips);
  book.script().onDialog("CALC_DISTANCE", [&c](Dialog& calc) {
    calc.type(distance::Start, c.start);
    calc.type(distance::End, c.end);
    calc.click(platform::kOk);
  });
  book.runSpread(0, [&c](Dialog& d) {
    // A known distance is put in first, to show that the calculator replaces it and does not add
    // to it: 150.5 - 100 gives 50.50, not 60.50.
    d.setText(detail::LeftDistance, "10.00");
    d.click(detail::DistanceLeft);
    EXPECT_EQ(d.text(detail::LeftDistance), c.distance);
    EXPECT_EQ(d.text(detail::RightDistance), "2.00");
    d.click(spread::PageDown);  // a negative distance is stored by paging on
    d.click(spread::TableOfContents);
  });
  EXPECT_EQ(book.column(core::kTripTotal), c.totals);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, TripCalculatedDistance,
    ::testing::Values(
        CalculatedCase{
            "EndAboveStart", "100", "150.5", "50.50", {"50.50", "52.50", "55.50", "59.50"}},
        CalculatedCase{"EndBelowStart",
                       "250",
                       "100",
                       "-150.00",
                       {"-150.00", "-148.00", "-145.00", "-141.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TripRecordPage, ANegativeDistanceCanBeEditedButAMinusCannotBeTyped) {
  TripBookFixture book(kTrips);
  book.script().onDialog("CALC_DISTANCE", [](Dialog& calc) {
    calc.type(distance::Start, "250");
    calc.type(distance::End, "100");
    calc.click(platform::kOk);
  });
  book.runSpread(0, [](Dialog& d) {
    d.click(detail::DistanceLeft);
    d.focus(detail::LeftDistance);
    // The range from 1 to 2 covers the first digit of -150.00, so the typed 2 replaces it and the
    // minus before it stays.
    d.setSelection(detail::LeftDistance, {1, 2});
    d.type(detail::LeftDistance, "2");
    EXPECT_EQ(d.text(detail::LeftDistance), "-250.00");
    d.type(detail::RightDistance, "-");
    EXPECT_EQ(d.text(detail::RightDistance), "2.00");
    d.setText(detail::LeftDistance, "1");
    d.click(spread::TableOfContents);
  });
}

TEST(TripRecordPage, RightClickHelpOfTwinsAndPrintButtons) {
  TripBookFixture book(kTrips);
  const struct {
    int control;
    const char* help;
  } cases[] = {{detail::RightDistance, "212"},
               {detail::RegularRight, "235"},
               {detail::DistanceRight, "277"},
               {spread::DeleteRight, "112"}};
  for (const auto& c : cases) {
    book.script().onDialog(c.help, [](Dialog& h) { h.click(platform::kOk); });
  }
  book.runSpread(0, [&cases](Dialog& d) {
    for (const auto& c : cases) d.rightClickControl(c.control);
    d.click(spread::TableOfContents);
  });
  const auto& run = book.script().dialogsRun();
  // The first dialog run is the spread itself, so the help dialogs start at the second entry. They
  // come in the order of the right clicks.
  const Texts helps(run.begin() + 1, run.end());
  EXPECT_EQ(helps, (Texts{"212", "235", "277", "112"}));
  // Both print buttons carry "PRINT RECORD".
  EXPECT_EQ(HelpNumberOf(spread::PrintLeft), 118);
  EXPECT_EQ(HelpNumberOf(spread::PrintRight), 118);
}

}  // namespace
}  // namespace pathwik::testing
