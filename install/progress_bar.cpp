#include "install/progress_bar.h"

#include "install/templates.h"
#include "platform/drawing_context.h"

namespace install {

void ProgressBar::setPercent(int percent) {
  percent_ = percent;
  repaint();
}

void ProgressBar::paint(platform::DrawingContext& dc) {
  platform::Size area = size();
  dc.fill({0, 0, area.width, area.height}, platform::kWhite);
  int filled = (percent_ * area.width * 2 + 100) / 200;  // rounded
  dc.fill({0, 0, filled, area.height}, kNavy);
}

}  // namespace install
