// The summary button: its face, its columns (aligned and clipped), its clicks and its popup
// request, drawn and driven through real widgets.
#include "aids/summary_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/testing/testing.h"
#include "platform/ui/dialog.h"

namespace {

using aids::ColumnItem;
using aids::ColumnList;
using aids::SummaryButton;
using platform::Color;
using platform::Point;
using platform::testing::Mouse;
using platform::testing::SendMouse;

constexpr int kButton = core::kFirstSummaryButton;
constexpr int kTwelfthButton = core::kFirstSummaryButton + 11;
// The text colour must differ from the four colours that IsInk leaves out, or the painting tests
// would see no text.
constexpr Color kText{0, 0, 128};
constexpr Color kBack{255, 255, 192};

// A page with two summary buttons that records what reaches it.
class Page : public platform::Dialog {
 public:
  // The buttons are attached under the ids of the template's custom controls before the window is
  // created.
  Page() : Dialog(Template()) {
    attach(kButton, std::make_unique<SummaryButton>(aids::SummaryColours{kText, kBack}));
    attach(kTwelfthButton, std::make_unique<SummaryButton>(aids::SummaryColours{kText, kBack}));
    createModeless(nullptr);
  }
  // The cast is unchecked, so the id must be one of the two attached in the constructor; id 1 is a
  // plain push button.
  SummaryButton& button(int id = kButton) {
    return static_cast<SummaryButton&>(*customControl(id));
  }

  void command(int id, int code) override {
    commands.push_back(id);
    Dialog::command(id, code);
  }
  // Messages stop here with a result of 0, unlike commands, which are recorded and then passed on
  // to the base class.
  std::intptr_t message(int number, std::intptr_t w, std::intptr_t l) override {
    messages.push_back({number, static_cast<int>(w), static_cast<int>(l)});
    return 0;
  }

  std::vector<int> commands;
  std::vector<std::vector<int>> messages;

 private:
  // Static because it runs to supply the base class's constructor argument, before the page object
  // exists.
  static platform::DialogTemplate Template() {
    platform::DialogTemplate t;
    t.name = "PAGE";
    t.cx = 170;
    t.cy = 60;
    t.controls.push_back({kButton, platform::ControlKind::Custom, "", 6, 24, 150, 12});
    t.controls.push_back({kTwelfthButton, platform::ControlKind::Custom, "", 6, 40, 150, 12});
    // The push button gives the focus somewhere to go besides the summary buttons.
    t.controls.push_back({1, platform::ControlKind::PushButton, "OK", 6, 4, 30, 14});
    return t;
  }
};

// Blended pixels at the edges of letters count as ink too. Black is left out, so the outline and
// the dotted focus frame do not disturb the measurement.
bool IsInk(Color c) {
  return c != kBack && c != platform::kWhite && c != platform::kGrey && c != platform::kBlack;
}

// The leftmost and rightmost columns of text ink inside the button's inner face.
std::pair<int, int> InkSpan(const platform::Bitmap& picture) {
  // With no ink the result is {width, -1}, so a last column of -1 means that nothing was drawn.
  // The loops skip two pixels on each side, the black outline and the raised edge.
  int first = picture.width();
  int last = -1;
  for (int y = 2; y < picture.height() - 2; ++y) {
    for (int x = 2; x < picture.width() - 2; ++x) {
      if (!IsInk(picture.pixel(x, y))) continue;
      first = std::min(first, x);
      last = std::max(last, x);
    }
  }
  return {first, last};
}

// The expense book's row; `shown` is the only column given a text.
ColumnList ExpenseRow(std::size_t shown, const std::string& text) {
  // These widths and alignments must agree with kColumns, which holds the edges worked out from
  // them.
  const int widths[] = {65, 76, 55, 66};
  const bool left[] = {true, true, false, false};
  ColumnList row;
  for (std::size_t k = 0; k < 4; ++k) row.emplace_back(k == shown ? text : "", widths[k], left[k]);
  return row;
}

struct ColumnCase {
  std::size_t column;
  int left;  // the column's left edge: 1, then each right edge + 1
  int width;
  bool leftAligned;
};

// The edges follow from the widths: 1 + 65 + 1 = 67, 67 + 76 + 1 = 144 and 144 + 55 + 1 = 200.
const ColumnCase kColumns[] = {
    {0, 1, 65, true}, {1, 67, 76, true}, {2, 144, 55, false}, {3, 200, 66, false}};

TEST(SummaryButtonPainting, ShortTextsStartInsideTheLeftEdgeOrEndBeforeTheRightEdge) {
  Page page;
  const int width = page.button().size().width;
  for (const ColumnCase& c : kColumns) {
    SCOPED_TRACE(c.column);
    page.button().setColumns(ExpenseRow(c.column, "18"));
    const auto [first, last] = InkSpan(platform::testing::Snapshot(page, kButton));
    // A column ends at its own right edge or 7 pixels before the button's end, whichever comes
    // first. On a button 240 pixels wide the last column would end at 233 instead of 200 + 66 =
    // 266.
    const int right = std::min(c.left + c.width, width - 7);
    // The ranges leave room for the blank margin of a glyph. The first column's ink must start at
    // 6 to 8; the third's, when it ends at 199, must end at 195 to 197.
    if (c.leftAligned) {
      EXPECT_GE(first, c.left + 5);
      EXPECT_LE(first, c.left + 7);
    } else {
      EXPECT_LE(last, right - 2);
      EXPECT_GE(last, right - 4);
    }
  }
}

TEST(SummaryButtonPainting, LongTextsAreCutAtTheirColumnsEdges) {
  Page page;
  const int width = page.button().size().width;
  for (const ColumnCase& c : kColumns) {
    SCOPED_TRACE(c.column);
    // Forty characters stay below the fifty-character limit of an item, so the cut seen here comes
    // from the column's edges alone.
    page.button().setColumns(ExpenseRow(c.column, std::string(40, 'W')));
    const auto [first, last] = InkSpan(platform::testing::Snapshot(page, kButton));
    const int right = std::min(c.left + c.width, width - 7);
    // On a narrow button the last column can start beyond the usable face, which leaves it no
    // pixels at all.
    if (right <= c.left) {
      EXPECT_EQ(last, -1) << "a column past the button's end draws nothing";
      continue;
    }
    EXPECT_GE(first, c.left);
    EXPECT_LT(last, right);
    EXPECT_GE(last, right - 3) << "the text fills its column up to the edge";
  }
}

// An amount too wide for its column is drawn whole in a narrower face, never cut at the left.
TEST(SummaryButtonPainting, AmountsShowEveryDigitInBothAmountColumns) {
  Page page;
  const int width = page.button().size().width;
  for (const ColumnCase& c : {kColumns[2], kColumns[3]}) {
    for (const char* amount :
         {"0.01", "99,999.00", "155,000.00", "999,999.99", "21,474,836.47", "-99,999,999.99"}) {
      SCOPED_TRACE(std::to_string(c.column) + " " + amount);
      page.button().setColumns(ExpenseRow(c.column, amount));
      const auto [first, last] = InkSpan(platform::testing::Snapshot(page, kButton));
      const int right = std::min(c.left + c.width, width - 7);
      // Free space on both sides shows that the amount was fitted rather than clipped. When the
      // third column ends at 199, the 14 characters of the longest amount share pixels 148 to 197.
      EXPECT_GE(first, c.left + 4) << "the text keeps clear of its column's left edge";
      EXPECT_LE(last, right - 2);
    }
  }
}

TEST(SummaryButtonPainting, TextsLongerThanFiftyCharactersAreCut) {
  // The limit is applied when the item is built and counts characters; the column width of 10 does
  // not shorten the text further.
  EXPECT_EQ(ColumnItem(std::string(60, 'x'), 10, true).text, std::string(50, 'x'));
}

TEST(SummaryButtonPainting, EmptyButtonShowsTheRaisedFaceSunkenWhilePressed) {
  Page page;
  // The focus goes to the push button, because a dotted frame would cross the row that must be
  // plain face colour at the end.
  page.focus(1);
  for (bool pressed : {false, true}) {
    SCOPED_TRACE(pressed);
    page.button().setPressed(pressed);
    const platform::Bitmap picture = platform::testing::Snapshot(page, kButton);
    // These are the last column and row inside the black outline: in a picture 100 pixels wide, w
    // is 98 and the outline is at 99.
    const int w = picture.width() - 2;
    const int h = picture.height() - 2;
    // Pressing swaps the two edge colours, so that the light seems to fall on the lower right and
    // the face looks sunken.
    const Color light = pressed ? platform::kGrey : platform::kWhite;
    const Color shade = pressed ? platform::kWhite : platform::kGrey;
    EXPECT_EQ(picture.pixel(0, 0), platform::kBlack);
    EXPECT_EQ(picture.pixel(w + 1, h + 1), platform::kBlack);
    EXPECT_EQ(picture.pixel(1, h / 2), light);
    EXPECT_EQ(picture.pixel(w / 2, 1), light);
    EXPECT_EQ(picture.pixel(w, h / 2), shade);
    EXPECT_EQ(picture.pixel(w / 2, h), shade);
    EXPECT_EQ(InkSpan(picture).second, -1);
    for (int x = 2; x < w; ++x) ASSERT_EQ(picture.pixel(x, h / 2), kBack) << x;
  }
}

TEST(SummaryButtonPainting, FocusedButtonShowsADottedFrame) {
  Page page;
  page.focus(kButton);
  const platform::Bitmap picture = platform::testing::Snapshot(page, kButton);
  // Along row 3 black dots and face colour alternate, with dots at even columns; the corner at
  // column 3 stays plain.
  EXPECT_EQ(picture.pixel(4, 3), platform::kBlack);
  EXPECT_EQ(picture.pixel(5, 3), kBack);
  EXPECT_EQ(picture.pixel(6, 3), platform::kBlack);
  EXPECT_EQ(picture.pixel(3, 3), kBack);
}

TEST(SummaryButtonPainting, ColoursRepaintTheFace) {
  Page page;
  constexpr Color kRed{255, 0, 0};
  const aids::SummaryColours colours{platform::kBlack, kRed};
  // The message goes straight to the button, so the page's own message override does not see it.
  page.button().message(aids::kSetSummaryColours.number, 0,
                        aids::kSetSummaryColours.param(colours));
  EXPECT_EQ(page.button().colours().back, kRed);
  EXPECT_EQ(platform::testing::Snapshot(page, kButton).pixel(10, 6), kRed);
}

TEST(SummaryButtonMouse, ReleaseOnTheButtonClicksOnceLeavingItAbandonsTheClick) {
  Page page;
  SendMouse(page, kButton, Mouse::LeftDown, {10, 5});
  EXPECT_TRUE(page.button().isPressed());
  SendMouse(page, kButton, Mouse::LeftUp, {10, 5});
  EXPECT_EQ(page.commands, std::vector<int>{kButton});

  SendMouse(page, kButton, Mouse::LeftDown, {10, 5});
  // Leaving the button, here 3 pixels to its left, ends the press for good. Coming back does not
  // press it again, so the release that follows adds no command and the list still holds the one
  // from the first click.
  SendMouse(page, kButton, Mouse::Move, {-3, 5});
  EXPECT_FALSE(page.button().isPressed());
  SendMouse(page, kButton, Mouse::Move, {10, 5});
  SendMouse(page, kButton, Mouse::LeftUp, {10, 5});
  EXPECT_EQ(page.commands, std::vector<int>{kButton});
}

TEST(SummaryButtonKeys, SpaceAndEnterClickTheFocusedButton) {
  Page page;
  page.focus(kButton);
  page.pressKey({platform::key::Space});
  page.pressKey({platform::key::Enter});
  page.pressKey({platform::key::Space, platform::Shift});
  // Three keys give two clicks: Space together with Shift is ignored.
  EXPECT_EQ(page.commands, (std::vector<int>{kButton, kButton}));
}

TEST(SummaryButtonMouse, RightClickAsksThePageForThePopupAtTheScreenPosition) {
  Page page;
  SendMouse(page, kTwelfthButton, Mouse::RightDown, {12, 4});
  const platform::Rect screen = page.controlScreenRect(kTwelfthButton);
  // The id is read from the class, not from a button, so the page can learn which button asked;
  // the message itself carries just the position.
  EXPECT_EQ(SummaryButton::lastPopupButtonId(), kTwelfthButton);
  // Stops the test here if the count is wrong, since the next check reads the first message.
  ASSERT_EQ(page.messages.size(), 1u);
  // The point within the button is moved by the button's screen corner: with a left edge at 100,
  // the 12 arrives as 112.
  EXPECT_EQ(page.messages[0],
            (std::vector<int>{core::kSummaryPopupRequest, screen.left + 12, screen.top + 4}));
  EXPECT_TRUE(page.commands.empty());
}

TEST(SummaryButtonReading, AnEntryReadsItsColumnsAndAnEmptyButtonItsPlace) {
  platform::testing::Script script;
  Page page;
  EXPECT_EQ(page.button().accessibleText().name, "Empty entry, left page, line 1");
  EXPECT_EQ(page.button(kTwelfthButton).accessibleText().name, "Empty entry, left page, line 12");
  // The column holding a single space is skipped, so the name has no empty part between its
  // commas.
  page.button().setColumns(ColumnList{ColumnItem("1998/01/01", 65, true), ColumnItem(" ", 76, true),
                                      ColumnItem("1.00", 55, false)});
  EXPECT_EQ(page.button().accessibleText().name, "1998/01/01, 1.00");
  page.destroy();
}

}  // namespace
