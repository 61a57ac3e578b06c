// The distance calculator: distrip.opt byte for byte and damaged, its arithmetic, and the dialog's
// copy into a page's notes.
#include <gtest/gtest.h>

#include "pathwik/distance_dialog.h"
#include "platform/testing/testing.h"
#include "platform/ui/dialog.h"
#include "tests/pathwik/trip_app.h"
#include "tests/support/hex.h"

namespace pathwik {
namespace {

using platform::Dialog;
using testsupport::Hex;
using testsupport::ToHex;

TEST(DistanceCalcFile, WrittenByteForByteAndReadBack) {
  testsupport::TempFolder folder;
  const DistanceCalcState state{"", "", true, "Start:", "End:"};
  ASSERT_TRUE(SaveDistanceCalc(kDistanceCalcFile, state));
  const std::string bytes = folder.read(kDistanceCalcFile);
  // Two readings of 12 bytes, a two-byte flag and two labels of 31 bytes: 12 + 12 + 2 + 31 + 31 =
  // 88. The fields therefore start at 0, 12, 24, 26 and 57.
  ASSERT_EQ(bytes.size(), 88u);
  EXPECT_EQ(ToHex(bytes.substr(0, 26)),
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00");
  // The length is passed so that the closing zero is compared too; without it the string would end
  // before the zero.
  EXPECT_EQ(bytes.substr(26, 7), std::string("Start:\0", 7));
  EXPECT_EQ(bytes.substr(57, 5), std::string("End:\0", 5));
  // "End:" and its zero fill bytes 57 to 61, so the last 26 bytes are the unused rest of the
  // second label.
  EXPECT_EQ(bytes.substr(62), std::string(26, '\0'));
  EXPECT_EQ(LoadDistanceCalc(kDistanceCalcFile), state);
}

TEST(DistanceCalcFile, DamagedBlocksAreReadWithinTheirFields) {
  testsupport::TempFolder folder;
  // A missing file gives the built-in state, the same result as a short one.
  EXPECT_EQ(LoadDistanceCalc(kDistanceCalcFile), DistanceCalcState{});
  // Every text without its terminating zero: each stops at the end of its own field.
  std::string full(88, 'A');
  // Bytes 24 and 25 are the copy flag, low byte first. They are set to 1 so that the flag has a
  // known value among the filler.
  full[24] = 1;
  full[25] = 0;
  folder.write(kDistanceCalcFile, full);
  const DistanceCalcState read = LoadDistanceCalc(kDistanceCalcFile);
  // Without a closing zero a reading takes its full 12 bytes, one more than the writer ever puts
  // there, and must not run on into the next field.
  EXPECT_EQ(read.start, std::string(12, 'A'));
  EXPECT_EQ(read.end, std::string(12, 'A'));
  EXPECT_TRUE(read.copyToNotes);
  EXPECT_EQ(read.label1, std::string(31, 'A'));
  EXPECT_EQ(read.label2, std::string(31, 'A'));
  // A short file is a read error: the built-in state.
  folder.write(kDistanceCalcFile, full.substr(0, 87));
  EXPECT_EQ(LoadDistanceCalc(kDistanceCalcFile), DistanceCalcState{});
  // Texts too long for their fields are cut so that the zero still fits.
  const std::string written =
      EncodeDistanceCalc({std::string(20, '1'), "", false, std::string(40, 'x'), ""});
  // 20 digits are cut to 11 and 40 letters to 30, one less than the fields of 12 and 31 bytes.
  EXPECT_EQ(DecodeDistanceCalc(written).start, std::string(11, '1'));
  EXPECT_EQ(DecodeDistanceCalc(written).label1, std::string(30, 'x'));
}

TEST(DistanceCalc, DistanceIsEndMinusStartInHundredths) {
  // 12400.5 - 12345 gives 55.50, and a start beyond the end gives a negative distance. Commas are
  // skipped, so 1,200.25 - 1,000 is 200.25. An empty text counts as 0, and so does "12km" as a
  // whole: its row gives 10.00, where reading the leading 12 would give -2.00.
  const struct {
    const char* start;
    const char* end;
    const char* distance;
  } cases[] = {
      {"12345", "12400.5", "55.50"},   {"", "", "0.00"},        {"250", "100", "-150.00"},
      {"1,000", "1,200.25", "200.25"}, {"12km", "10", "10.00"}, {"0", "9999999", "999,999.99"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CalculatedDistance({c.start, c.end, false, "", ""}), c.distance) << c.start;
  }
  // The readings are copied as typed, 12400.5 and not 12400.50, directly after their labels.
  EXPECT_EQ(NotesCopy({"12345", "12400.5", true, "Start:", "End:"}),
            "Start:12345\r\nEnd:12400.5\r\n");
  EXPECT_EQ(NotesCopy({"1", "2", true, "", ""}), "1\r\n2\r\n");
}

// A page with a notes and a distance edit, standing for one page of the record page.
platform::DialogTemplate PageTemplate() {
  return {"PAGE",
          "",
          200,
          100,
          "MS Sans Serif",
          8,
          {{205, platform::ControlKind::Edit, "", 4, 4, 150, 50,
            platform::style::MultiLine | platform::style::WantReturn},
           {212, platform::ControlKind::Edit, "", 4, 60, 50, 12, 0}}};
}

class DistanceDialog : public ::testing::Test {
 protected:
  DistanceDialog() { testing::TripApp(); }
  // Runs the calculator for the page showing `notes` with the caret at `caret`.
  void calculate(const std::string& notes, int caret) {
    script.onDialog("PAGE", [&](Dialog& page) {
      page.setText(205, notes);
      // A value no calculation here produces, so a distance left alone can be told from one that
      // was set.
      page.setText(212, "7.00");
      page.setSelection(205, {caret, caret});
      // An empty result means the calculator was cancelled, and the distance edit then keeps its
      // text.
      if (const auto distance = CalculateDistance(page, state, 205)) page.setText(212, *distance);
      // Read while the page is still open, because the dialog is local to calculate and gone when
      // the test makes its checks.
      shownNotes = page.text(205);
      shownDistance = page.text(212);
      page.end(platform::kOk);
    });
    Dialog page(PageTemplate());
    page.runModal(nullptr);
  }
  platform::testing::Script script;
  DistanceCalcState state;
  std::string shownNotes;
  std::string shownDistance;
};

TEST_F(DistanceDialog, OkCopiesTheLabelledReadingsAtTheCaretAndSetsTheDistance) {
  script.onDialog("CALC_DISTANCE", [](Dialog& d) {
    d.type(distance::Start, "12345");
    d.type(distance::End, "12400.5");
    // The click toggles the choice, which starts unticked in a new state.
    d.click(distance::Copy);
    d.setText(distance::Label1, "Start:");
    d.setText(distance::Label2, "End:");
    d.click(platform::kOk);
  });
  calculate("ab", 1);
  // Caret 1 lies between "a" and "b", so the copied lines split the text there.
  EXPECT_EQ(shownNotes, "aStart:12345\r\nEnd:12400.5\r\nb");
  EXPECT_EQ(shownDistance, "55.50");
  // The next opening shows empty readings with the same labels and choice.
  script.onDialog("CALC_DISTANCE", [](Dialog& d) {
    EXPECT_EQ(d.text(distance::Start), "");
    EXPECT_EQ(d.text(distance::Label1), "Start:");
    EXPECT_EQ(d.check(distance::Copy), platform::kChecked);
    d.type(distance::Start, "250");
    d.type(distance::End, "100");
    // This second click clears the choice again: the notes stay as they were, while the distance
    // is still set.
    d.click(distance::Copy);
    d.click(platform::kOk);
  });
  calculate("notes", 5);
  EXPECT_EQ(shownNotes, "notes");
  EXPECT_EQ(shownDistance, "-150.00");
  EXPECT_EQ(state, (DistanceCalcState{"", "", false, "Start:", "End:"}));
}

TEST_F(DistanceDialog, CancelLeavesThePageButStillEmptiesTheReadings) {
  state = {"10", "20", true, "A", "B"};
  script.onDialog("CALC_DISTANCE", [](Dialog& d) {
    EXPECT_EQ(d.text(distance::Start), "10");
    d.setText(distance::Label1, "Changed");
    d.click(platform::kCancel);
  });
  calculate("x", 0);
  EXPECT_EQ(shownNotes, "x");
  EXPECT_EQ(shownDistance, "7.00");
  // Cancel drops the label "Changed" and keeps "A", but the readings are emptied as they are after
  // OK.
  EXPECT_EQ(state, (DistanceCalcState{"", "", true, "A", "B"}));
}

TEST_F(DistanceDialog, TheCalculatorsCloseHandsItsNumberWithoutSign) {
  script.onDialog("CALC_DISTANCE", [this](Dialog& d) {
    // Registered inside the outer handler, ahead of the click that opens the calculator, since
    // that click doesn't return until the inner dialog is closed.
    script.onDialog("CALC", [](Dialog& c) {
      for (int key : {'3', '5', '_'}) c.click(key);
      c.click(platform::kCancel);
    });
    d.click(distance::StartCalculator);
    // Closing with Cancel still hands over the number, here 35.00 without a sign.
    EXPECT_EQ(d.text(distance::Start), "35.00");
    script.onDialog("DIS_HELP", [](Dialog& h) { h.click(platform::kOk); });
    d.click(distance::Help);
    d.click(platform::kOk);
  });
  calculate("", 0);
  // The minus comes from the subtraction: the end is empty and counts as 0, so 0 - 35.00 is
  // -35.00.
  EXPECT_EQ(shownDistance, "-35.00");
}

}  // namespace
}  // namespace pathwik
