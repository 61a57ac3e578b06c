#pragma once
// Three-dimensional vertical bars, one per slot, with a value axis at the left.
#include "reports/charts/chart.h"

namespace reports {

constexpr std::uint16_t kBarChartType = 1985;
// Two further bar kinds keep their numbers on the stream; the system never creates them.
constexpr std::uint16_t kSpareBarChartTypes[] = {1983, 1984};

// Where a slot's bar stands: its front face from (left, top) to (right, base).
struct BarPlace {
  int left = 0;
  int right = 0;
  int top = 0;
  int base = 0;
  friend bool operator==(const BarPlace&, const BarPlace&) = default;
};

class BarChart : public Chart {
 public:
  static constexpr int kMarginLeft = 50;
  static constexpr int kMarginTop = 30;
  static constexpr int kSpacing = 8;

  explicit BarChart(bool byValue = false) : Chart(byValue, kMarginLeft, kMarginTop, kSpacing) {}
  explicit BarChart(Chart&& other) : Chart(std::move(other), kMarginLeft, kMarginTop, kSpacing) {}

  BarPlace barPlace(int k) const { return placeOf(k, slot(k).value); }
  BarPlace placeOf(int k, double value) const;
  void drawChart(platform::DrawingContext& dc) const override;
  std::uint16_t typeNumber() const override { return kBarChartType; }

 protected:
  void setScale(double max) override;

 private:
  // The value axis in its own font.
  void drawAxis(platform::DrawingContext& dc) const;
  void drawAxisIn(platform::DrawingContext& dc) const;
};

}  // namespace reports
