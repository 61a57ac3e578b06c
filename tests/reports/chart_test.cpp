/*
 * Checks the order of the items, paging, the place of bars, drawing and streaming of the charts.
 * `ChartOf` lays a chart out at 500 by 300, where the plot runs from y = 30 down to the base line
 * at 270, and the expected coordinates rest on that. Drawing is checked by sampling single pixels
 * of a bitmap, and streaming by the exact bytes and by reading them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/object_stream.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/drawing_context.h"
#include "reports/charts/bar_chart.h"
#include "reports/charts/pie_chart.h"

namespace reports {
namespace {

// Names the items "Item 0", "Item 1" and so on, so a label tells the index in `values`. The kind
// cannot be deduced from the argument: bars are the default, and a pie is asked for by name.
template <typename Kind = BarChart>
std::unique_ptr<Kind> ChartOf(const std::vector<double>& values) {
  auto chart = std::make_unique<Kind>();
  for (std::size_t i = 0; i < values.size(); ++i) {
    chart->items().addItem("Item " + std::to_string(i), values[i]);
  }
  chart->layout({500, 300});
  return chart;
}

std::vector<double> Counting(int n) {
  std::vector<double> values;
  for (int i = 1; i <= n; ++i) values.push_back(i);
  return values;
}

// Adding a label again replaces its value. In a list by value the item also moves: d, b, a, c
// becomes d, a, c, b once b is 1. In the other list it keeps its place.
TEST(ChartItemList, ByValueKeepsDescendingOrderAndArrivalAmongEquals) {
  ChartItemList list(true);
  for (auto [label, value] : std::vector<std::pair<const char*, double>>{
           {"a", 2}, {"b", 5}, {"c", 2}, {"d", 7}, {"b", 1}}) {
    list.addItem(label, value);
  }
  std::string order;
  for (const auto& item : list) order += item->label;
  EXPECT_EQ(order, "dacb");  // b's new value 1 moved it to the end
  ChartItemList kept(false);
  kept.addItem("x", 1);
  kept.addItem("y", 9);
  kept.addItem("x", 3);
  EXPECT_EQ(kept.item(0).label, "x");
  EXPECT_EQ(kept.item(0).value, 3);
}

TEST(BarChart, FiveBarsOnAFiveHundredPixelWindow) {
  auto chart = ChartOf({1, 2, 3, 4, 5});
  EXPECT_DOUBLE_EQ(chart->unitX(), 38.4);
  const int lefts[] = {50, 96, 143, 189, 236};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(chart->barPlace(k).left, lefts[k]) << k;
  EXPECT_EQ(chart->barPlace(4).top, 30);  // the largest value reaches the top of the plot
  EXPECT_EQ(chart->barPlace(0).base, 270);
}

// Twelve items fill one page. With 13, page 1 shows eleven items and puts 12 + 13 into Other, and
// page 2 starts at index 11 with the last two. With 23, exactly twelve remain for page 2, so it
// needs no Other.
TEST(Chart, PagesOfTwelveSlotsWithTheOtherBucket) {
  struct Case {
    int items;
    int first;
    int slots;
    std::string lastLabel;
    double lastValue;
    std::string totalLabel;
  };
  // Values 1..n: the Other bucket of page 1 sums items 11 to n-1.
  const Case cases[] = {
      {12, 0, 12, "Item 11", 12, "Total:"},
      {13, 0, 12, "Other", 12 + 13, "Total:"},
      {13, 11, 2, "Item 12", 13, "Sub-Total:"},
      {23, 11, 12, "Item 22", 23, "Sub-Total:"},
  };
  for (const Case& c : cases) {
    // The loop below ends only if `c.first` is really the start of a page.
    auto chart = ChartOf(Counting(c.items));
    while (chart->first() != c.first) chart->nextPage();
    SCOPED_TRACE(c.items);
    EXPECT_EQ(chart->slotCount(), c.slots);
    EXPECT_EQ(chart->slot(c.slots - 1).label, c.lastLabel);
    EXPECT_EQ(chart->slot(c.slots - 1).value, c.lastValue);
    EXPECT_EQ(chart->totalLabel(), c.totalLabel);
  }
}

TEST(Chart, LaterPagesKeepTheFirstPageScaleAndShowSharesOfTheWholeTotal) {
  auto chart = ChartOf(Counting(13));
  EXPECT_EQ(chart->valueScale(), 25);  // the Other bucket of page 1
  chart->nextPage();
  chart->layout({500, 300});
  EXPECT_EQ(chart->valueScale(), 25);
  // 13 / 25 * 240 is 124.8, rounded to 125 pixels above the base line.
  EXPECT_EQ(chart->barPlace(1).top, 270 - 125);         // 13 of 25 on a 240-pixel plot
  // The shares refer to 1 + 2 + ... + 13 = 91, not to the 25 shown on this page: 12 / 91 is 13.2%.
  // The total text below does give the page's own 25.
  EXPECT_EQ(chart->slotValueText(0), "        13.2%");  // 12 of 91
  EXPECT_EQ(chart->slotValueText(1), "        14.3%");
  EXPECT_EQ(chart->totalText(), "     25.00");
  chart->switchLegendMode();
  EXPECT_EQ(chart->slotValueText(0), "       12.00");
  // After the last page comes the first again.
  chart->nextPage();
  EXPECT_EQ(chart->first(), 0);
}

// Negative values and pages that sum to zero: no division by zero, nothing outside the plot.
TEST(Chart, BadValuesStayInsideThePlot) {
  for (const auto& values : std::vector<std::vector<double>>{{5, -5}, {0, 0, 0}, {-3, -1}}) {
    auto chart = ChartOf(values);
    for (int k = 0; k < chart->slotCount(); ++k) {
      // {5, -5} and {0, 0, 0} sum to zero, and then each share must read 0.0%. The sum of {-3, -1}
      // is -4, so only its bar limits are checked.
      if (chart->sum(0) == 0) {
        EXPECT_EQ(chart->slotValueText(k), "         0.0%");
      }
      EXPECT_LE(chart->barPlace(k).top, 270);
      EXPECT_GE(chart->barPlace(k).top, 30);
    }
    platform::Bitmap image(500, 300);
    platform::DrawingContext dc(image);
    chart->draw(dc);
    // The pie takes over the contents of the bar chart by move, so `chart` is not used after this.
    PieChart pie(std::move(*chart));
    pie.layout({500, 300});
    pie.draw(dc);
  }
  // Page 1 scales to 40 (its largest slot; Other is 30), so 50 on page 2 stops at the top.
  auto tall = ChartOf({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 40, 50, -60});
  tall->nextPage();
  EXPECT_EQ(tall->valueScale(), 40);
  EXPECT_EQ(tall->barPlace(1).top, 30);
  // Slot 2 of page 2 is -60; a negative bar has no height and its top lies on the base line.
  EXPECT_EQ(tall->barPlace(2).top, 270);
}

bool IsColor(const platform::Bitmap& image, int x, int y, platform::Color c) {
  return image.pixel(x, y) == c;
}

// A single slot with a value takes the whole turn, where start and end angle coincide, so it could
// easily be drawn as nothing. The points are the centre and four places just inside the rim.
TEST(PieChart, OneNonZeroSlotIsTheFullCircle) {
  auto pie = ChartOf<PieChart>({0, 7, 0});
  platform::Bitmap image(500, 300, platform::kLightGrey);
  platform::DrawingContext dc(image);
  pie->draw(dc);
  const platform::Rect box = pie->box();
  const int cx = (box.left + box.right) / 2;
  const int cy = (box.top + box.bottom) / 2;
  const int r = box.width() / 2 - 4;
  for (auto [dx, dy] : {std::pair{r, 0}, {-r, 0}, {0, r}, {0, -r}, {0, 0}}) {
    EXPECT_TRUE(IsColor(image, cx + dx, cy + dy, SlotColor(1))) << dx << "," << dy;
  }
}

TEST(Chart, DrawsBarsLegendAndTheEmptyChart) {
  auto chart = ChartOf({1, 2});
  platform::Bitmap image(500, 300, platform::kLightGrey);
  {
    platform::DrawingContext dc(image);
    chart->draw(dc);
  }
  const BarPlace second = chart->barPlace(1);
  // The second bar has the largest value and runs from 30 to 270, so y = 200 lies inside it.
  EXPECT_TRUE(IsColor(image, (second.left + second.right) / 2, 200, SlotColor(1)));
  EXPECT_TRUE(IsColor(image, 285 + 15, 35, SlotColor(0)));       // the first swatch
  EXPECT_TRUE(IsColor(image, 285 + 100, 20, platform::kBlack));  // the legend's top edge

  auto empty = ChartOf({});
  platform::Bitmap blank(500, 300, platform::kLightGrey);
  {
    platform::DrawingContext dc(blank);
    empty->draw(dc);
  }
  // Where the legend's top edge was black above, the background shows: an empty chart draws no
  // legend.
  EXPECT_TRUE(IsColor(blank, 285 + 100, 20, platform::kLightGrey));
  int textBack = 0;  // "(Empty chart)" in its opaque cell
  for (int x = 0; x < 100; ++x) textBack += IsColor(blank, x, 4, kChartTextBack);
  // Only a minimum is asked for, since the width of the text's cell depends on the font.
  EXPECT_GT(textBack, 20);
}

TEST(Chart, StreamsItsTitleAndItems) {
  BarChart chart;
  chart.setTitle("T");
  chart.items().addItem("A", 2);
  core::ObjectStream out;
  out.openBytes({});
  out.put(&chart);
  // Numbers are stored low byte first: c1 07 is 0x07c1, which is 1985. In the Real48 the first
  // byte is the exponent with a bias of 129, so 0x82, or 130, with an empty mantissa means 2. The
  // bytes are given as a list because a string literal would end at its first zero.
  const std::string expected = {'\xc1', '\x07', 1, 0, 'T',           // 1985, Str16 "T"
                                '\xbd', '\x07', 1, 0, 10,  0, 5, 0,  // 1981: count, limit, delta
                                '\xbc', '\x07', 1, 0, 'A',           // 1980, Str16 "A"
                                '\x82', 0,      0, 0, 0,   0};       // Real48 2.0
  EXPECT_EQ(out.bytes(), expected);
  core::ObjectStream in;
  in.openBytes(out.bytes());
  auto back = in.get();
  ASSERT_EQ(in.status(), core::stOk);
  // `get` returns the object by a base type; the cast checks that a bar chart was made again.
  auto* read = dynamic_cast<BarChart*>(back.get());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(*read->title(), "T");
  EXPECT_EQ(read->items().item(0).value, 2);
}

}  // namespace
}  // namespace reports
