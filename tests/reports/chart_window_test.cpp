/*
 * Works a chart window through its buttons and checks the page, the texts, the layout and the
 * closing. `ShownChart` makes the window, and each test creates a `Script` before it. The closing
 * request waits as a posted message until the test delivers it.
 */
#include "reports/charts/chart_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/testing/testing.h"

namespace reports {
namespace {

// The client may delete the window inside the window's own callback, so the window must not touch
// its members after that call. The address is compared first, so that only the window that closed
// is released.
struct Client : ChartWindowClient {
  void chartClosed(ChartWindow& chart) override {
    ++closings;
    if (owned.get() == &chart) owned.reset();
  }
  int closings = 0;
  std::unique_ptr<ChartWindow> owned;
};

// Item i has the value i + 1. Switching to bars gives every test the same starting kind.
std::unique_ptr<ChartWindow> ShownChart(int items, Client* client = nullptr) {
  auto window = std::make_unique<ChartWindow>(nullptr, "TITLE", false, client);
  for (int i = 0; i < items; ++i) window->addItem("Item " + std::to_string(i), i + 1);
  window->show();
  window->switchToBars();
  return window;
}

TEST(ChartWindow, NextPagesAndReturnsWithItsButtonText) {
  struct Case {
    int items;
    std::vector<std::pair<int, std::string>> presses;  // first item and button text after each
  };
  // The text names what the next press will do. With 35 items the pages start at 0, 11, 22 and 33:
  // from 22 there are 13 left, one too many for a page, so the button still says Next; from 33
  // only two remain, and it offers the first page.
  const Case cases[] = {
      {13, {{11, "&First 12"}, {0, "&Next 12"}}},
      {23, {{11, "&First 12"}, {0, "&Next 12"}}},
      {35, {{11, "&Next 12"}, {22, "&Next 12"}, {33, "&First 12"}, {0, "&Next 12"}}},
  };
  platform::testing::Script script;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    auto window = ShownChart(c.items);
    EXPECT_TRUE(window->isButtonVisible(chart_button::Next));
    EXPECT_EQ(window->buttonText(chart_button::Next), "&Next 12");
    for (const auto& [first, text] : c.presses) {
      window->click(chart_button::Next);
      EXPECT_EQ(window->chart().first(), first);
      EXPECT_EQ(window->buttonText(chart_button::Next), text);
    }
  }
  // Twelve items fit on one page, so there is nothing to turn to.
  EXPECT_FALSE(ShownChart(12)->isButtonVisible(chart_button::Next));
}

// The frame, not the client area, is at the corner with the outer size, and the chart takes the
// outer size; the buttons keep to the client area's right edge.
TEST(ChartWindow, ShowsItsFrameAtTheCornerWithItsButtonsBesideTheLegend) {
  platform::testing::Script script;
  auto window = ShownChart(3);
  EXPECT_EQ(window->caption(), "Chart Window");
  EXPECT_EQ(window->screenRect(), (platform::Rect{0, 0, 500, 300}));
  EXPECT_EQ(window->chart().width(), 500);
  EXPECT_EQ(window->chart().height(), 300);
  // The frame takes part of the 500 pixels, so the buttons are measured from the client width and
  // not from the outer one.
  const int right = window->clientSize().width;
  // The legend of three items is 80 pixels high.
  EXPECT_EQ(window->buttonRect(chart_button::Switch),
            (platform::Rect{right - 65, 105, right - 5, 129}));
  EXPECT_EQ(window->buttonRect(chart_button::Close),
            (platform::Rect{right - 65, 134, right - 5, 158}));
  window->resize({600, 400});
  EXPECT_EQ(window->screenRect(), (platform::Rect{0, 0, 600, 400}));
  EXPECT_EQ(window->buttonRect(chart_button::Kind).left, window->clientSize().width - 130);
  EXPECT_EQ(window->chart().width(), 600);
  EXPECT_EQ(window->chart().height(), 400);
  // The legend is 80 high, so the smallest window is 400 by 188.
  window->resize({100, 100});  // no smaller than 400 wide and the legend's height + 108
  EXPECT_EQ(window->screenRect(), (platform::Rect{0, 0, 400, 80 + 108}));
}

TEST(ChartWindow, KindAndLegendButtonsKeepTheItemsAndThePage) {
  platform::testing::Script script;
  auto window = ShownChart(13);
  EXPECT_EQ(window->buttonText(chart_button::Kind), "&Pie");
  // The page and the legend mode are changed before the kind, so the pie has to take over both
  // along with the items.
  window->click(chart_button::Next);
  window->click(chart_button::Switch);
  window->click(chart_button::Kind);
  EXPECT_TRUE(window->showingPie());
  EXPECT_EQ(window->buttonText(chart_button::Kind), "&Bar");
  EXPECT_EQ(window->chart().first(), 11);
  EXPECT_FALSE(window->chart().percentMode());
  EXPECT_EQ(window->chart().itemCount(), 13);
  // The scale is still that of page 1, where Other holds 12 + 13, although page 2 is shown.
  EXPECT_EQ(window->chart().valueScale(), 12 + 13);
  window->click(chart_button::Kind);
  EXPECT_FALSE(window->showingPie());
  EXPECT_EQ(window->buttonText(chart_button::Kind), "&Pie");
}

TEST(ChartWindow, CloseTellsTheClientWhichMayReleaseIt) {
  platform::testing::Script script;
  Client client;
  client.owned = ShownChart(2, &client);
  client.owned->click(chart_button::Close);
  // The click only posts the request, so the window is still there when `click` returns and goes
  // when the messages are delivered.
  EXPECT_EQ(client.closings, 0);  // the request is posted
  platform::testing::Script::deliverPostedMessages();
  EXPECT_EQ(client.closings, 1);
  EXPECT_EQ(client.owned, nullptr);
}

}  // namespace
}  // namespace reports
