#pragma once
// The Chart Window: one chart, bars or pie, with its paging, legend mode, kind and Close buttons.
// The window that asked for it is told when it closes.
#include <memory>
#include <string>

#include "platform/ui/popup_window.h"
#include "reports/charts/chart.h"

namespace reports {

namespace chart_button {
constexpr int Next = 301;
constexpr int Close = 302;
constexpr int Switch = 303;
constexpr int Kind = 304;
}  // namespace chart_button

constexpr platform::Size kChartWindowSize{500, 300};
constexpr platform::Size kChartButtonSize{60, 24};
constexpr int kMinimumChartWidth = 400;

class ChartWindow;

// What a Chart Window tells the window that asked for it.
class ChartWindowClient {
 public:
  virtual ~ChartWindowClient() = default;
  // `chart` has closed; the client may release it here.
  virtual void chartClosed(ChartWindow& chart) = 0;
};

class ChartWindow : public platform::PopupWindow {
 public:
  // A bar chart titled `title`, its items kept by value when `byValue`, not yet on the screen.
  ChartWindow(platform::Window* owner, std::string title, bool byValue, ChartWindowClient* client);
  ~ChartWindow() override;

  void addItem(const std::string& label, double value) { chart_->items().addItem(label, value); }
  // Puts the window's frame on the screen at the top-left corner, in front, laid out and with the
  // focus on Close.
  bool show();
  void switchToBars();
  void switchToPie();

  const Chart& chart() const { return *chart_; }
  bool showingPie() const { return showingPie_; }

  void command(int id, int notifyCode) override;
  void paint(platform::DrawingContext& dc) override;
  void sized(platform::Size client) override;
  void mouseActivated() override;
  void closed() override;
  // The title, a line per slot with its legend text, and the total line.
  std::vector<platform::AccessibleText> accessibleParts() const override;

 private:
  void nextPage();
  void placeButtons();
  void layOut();

  platform::Window* owner_;
  std::unique_ptr<Chart> chart_;
  bool showingPie_ = false;
  ChartWindowClient* client_;
};

}  // namespace reports
