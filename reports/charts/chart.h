#pragma once
// A chart of labelled values with its legend, drawn in pages of at most twelve slots. While more
// than twelve items remain, the last slot of a page is the Other bucket: the sum of that item and
// every later one. The value scale is fixed at the first layout, so every page is drawn to the
// scale of the first one.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/streamable.h"
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"
#include "reports/charts/chart_item.h"

namespace platform {
class DrawingContext;
}

namespace reports {

constexpr std::uint16_t kChartType = 1982;
constexpr int kSlotsPerPage = 12;
// Paging moves on by the items a page shows before its Other bucket.
constexpr int kPageStep = kSlotsPerPage - 1;
constexpr int kLegendWidth = 200;
constexpr int kLegendRowHeight = 15;
// What a chart without items shows.
constexpr const char* kEmptyChartText = "(Empty chart)";
// The text background of the chart's texts.
constexpr platform::Color kChartTextBack{198, 198, 198};

// One slot of the page: an item, or the Other bucket.
struct ChartSlot {
  std::string label;
  double value = 0;
};

platform::Color SlotColor(int slot);

class Chart : public core::Streamable {
 public:
  Chart(bool byValue, int marginLeft, int marginTop, int spacing);
  // A chart of another kind taking over `other`'s title, items, page, legend mode and scale.
  Chart(Chart&& other, int marginLeft, int marginTop, int spacing);
  ~Chart() override;

  void setTitle(std::string title) { title_ = std::move(title); }
  const std::optional<std::string>& title() const { return title_; }
  ChartItemList& items() { return *items_; }
  const ChartItemList& items() const { return *items_; }
  int itemCount() const { return items_->count(); }

  int first() const { return first_; }
  bool percentMode() const { return percentMode_; }
  void switchLegendMode() { percentMode_ = !percentMode_; }
  double valueScale() const { return valueScale_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int marginLeft() const { return marginLeft_; }
  int marginTop() const { return marginTop_; }
  int spacing() const { return spacing_; }
  double unitX() const { return unitX_; }
  double unitY() const { return unitY_; }

  // Pages and slots.
  int slotCount() const;
  ChartSlot slot(int k) const;
  // All slots of the page at once (the Other bucket summed once).
  std::vector<ChartSlot> pageSlots() const;
  // The sum of the items from `from` to the last (0 when none); PageMax of a page as the scale
  // takes it: its largest slot, with the Other bucket when more items follow.
  double sum(int from) const;
  double pageMax(int first) const;
  // On to the next page, from the last one back to the first.
  void nextPage();
  // True when the page shown is a later one and the last.
  bool onLastLaterPage() const;

  // Lays the chart out in an area of `size`; the first layout fixes the value scale.
  void layout(platform::Size size);

  // The legend: its height, and the texts of a slot's value and of the total line.
  int legendHeight() const;
  std::string slotValueText(int k) const;
  // A slot's value as the legend shows it: its share of `total` or the value itself.
  std::string valueText(double value, double total) const;
  std::string totalLabel() const;
  std::string totalText() const;

  void draw(platform::DrawingContext& dc) const;
  void drawTitle(platform::DrawingContext& dc) const;
  void drawLegend(platform::DrawingContext& dc) const;
  virtual void drawChart(platform::DrawingContext& dc) const = 0;

  std::uint16_t typeNumber() const override { return kChartType; }
  // The title as Str16, then the item list as an object.
  void store(core::ObjectStream& stream) const override;
  void load(core::ObjectStream& stream) override;

 protected:
  virtual void setScale(double max) = 0;
  void setUnits(double x, double y) { unitX_ = x, unitY_ = y; }
  int legendLeft() const { return width_ - kLegendWidth - 15; }

 private:
  std::optional<std::string> title_;
  std::unique_ptr<ChartItemList> items_;
  double unitX_ = 0;
  double unitY_ = 0;
  int width_ = 0;
  int height_ = 0;
  int marginLeft_;
  int marginTop_;
  int spacing_;
  int first_ = 0;
  bool percentMode_ = true;
  double valueScale_ = 0;
};

}  // namespace reports
