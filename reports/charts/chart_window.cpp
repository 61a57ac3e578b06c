/*
 * Shows one chart in a popup window and turns button clicks into changes of page, kind or legend
 * mode. Page and kind changes lay the chart out again and repaint, while a legend mode change only
 * repaints. show() must create the window before it adds the buttons, and it ends with the same
 * placing and layout that a resize runs.
 */
#include "reports/charts/chart_window.h"

#include "platform/ui/drawing_context.h"
#include "reports/charts/bar_chart.h"
#include "reports/charts/pie_chart.h"

namespace reports {

namespace {
constexpr const char* kCaption = "Chart Window";
constexpr const char* kNextText = "&Next 12";
constexpr const char* kFirstText = "&First 12";
constexpr const char* kPieText = "&Pie";
constexpr const char* kBarText = "&Bar";
// Below the legend, the window keeps room for the buttons.
constexpr int kMinimumHeightBelowLegend = 108;
}  // namespace

ChartWindow::ChartWindow(platform::Window* owner, std::string title, bool byValue,
                         ChartWindowClient* client)
    : owner_(owner), chart_(std::make_unique<BarChart>(byValue)), client_(client) {
  chart_->setTitle(std::move(title));
}

ChartWindow::~ChartWindow() = default;

bool ChartWindow::show() {
  if (!create(owner_, kCaption, {0, 0}, kChartWindowSize, platform::kLightGrey)) return false;
  addButton(chart_button::Next, kNextText, {});
  addButton(chart_button::Kind, kPieText, {});
  addButton(chart_button::Switch, "&Switch", {});
  addButton(chart_button::Close, "&Close", {});
  // Decided once, like the minimum size below, from the items held now; a later addItem() changes
  // neither.
  showButton(chart_button::Next, chart_->itemCount() > kSlotsPerPage);
  setMinimumSize({kMinimumChartWidth, chart_->legendHeight() + kMinimumHeightBelowLegend});
  focusButton(chart_button::Close);
  // The buttons were added with empty rectangles and get their places here.
  sized(clientSize());
  return true;
}

void ChartWindow::switchToBars() {
  // The new chart is built in full before the assignment destroys the old one, so there is still a
  // chart to move from.
  chart_ = std::make_unique<BarChart>(std::move(*chart_));
  showingPie_ = false;
  setButtonText(chart_button::Kind, kPieText);
  layOut();
}

void ChartWindow::switchToPie() {
  chart_ = std::make_unique<PieChart>(std::move(*chart_));
  showingPie_ = true;
  // The button names the kind that a click leads to, not the one on show.
  setButtonText(chart_button::Kind, kBarText);
  layOut();
}

void ChartWindow::command(int id, int notifyCode) {
  if (notifyCode != platform::notify::Clicked) return;
  switch (id) {
    case chart_button::Next:
      nextPage();
      break;
    case chart_button::Kind:
      showingPie_ ? switchToBars() : switchToPie();
      break;
    case chart_button::Switch:
      chart_->switchLegendMode();
      repaint();
      break;
    case chart_button::Close:
      requestClose();
      break;
    default:
      break;
  }
}

void ChartWindow::nextPage() {
  chart_->nextPage();
  setButtonText(chart_button::Next, chart_->onLastLaterPage() ? kFirstText : kNextText);
  layOut();
}

void ChartWindow::paint(platform::DrawingContext& dc) {
  chart_->draw(dc);
}

void ChartWindow::sized(platform::Size) {
  placeButtons();
  layOut();
}

void ChartWindow::mouseActivated() {
  focusButton(chart_button::Close);
}

void ChartWindow::closed() {
  // The client may release this window during the call, so no member is touched after it.
  if (client_ != nullptr) client_->chartClosed(*this);
}

void ChartWindow::placeButtons() {
  const int right = clientSize().width;
  // With a legend 215 high and a client 500 wide, the row starts at y = 240 with buttons at x =
  // 305, 370 and 435, each 60 wide with a gap of 5; Close sits below Switch at y = 269.
  const int y = chart_->legendHeight() + 25;
  const auto at = [](int x, int top) {
    return platform::Rect{x, top, x + kChartButtonSize.width, top + kChartButtonSize.height};
  };
  placeButton(chart_button::Next, at(right - 195, y));
  placeButton(chart_button::Kind, at(right - 130, y));
  placeButton(chart_button::Switch, at(right - 65, y));
  placeButton(chart_button::Close, at(right - 65, chart_->legendHeight() + 54));
}

// The chart takes the window's outer size, its frame included.
void ChartWindow::layOut() {
  const platform::Rect outer = screenRect();
  chart_->layout({outer.width(), outer.height()});
  repaint();
}

}  // namespace reports
