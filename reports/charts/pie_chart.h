#pragma once
// A pie of the page's slots, clockwise from three o'clock.
#include "reports/charts/chart.h"

namespace reports {

constexpr std::uint16_t kPieChartType = 1986;

class PieChart : public Chart {
 public:
  static constexpr int kMarginLeft = 10;
  static constexpr int kMarginTop = 30;

  explicit PieChart(bool byValue = false) : Chart(byValue, kMarginLeft, kMarginTop, 0) {}
  explicit PieChart(Chart&& other) : Chart(std::move(other), kMarginLeft, kMarginTop, 0) {}

  // The box the pie is inscribed in, and the point of its rim at angle `a` (radians, clockwise
  // on the screen from three o'clock).
  platform::Rect box() const;
  platform::Point rimPoint(double a) const;
  void drawChart(platform::DrawingContext& dc) const override;
  std::uint16_t typeNumber() const override { return kPieChartType; }

 protected:
  void setScale(double max) override;
};

}  // namespace reports
