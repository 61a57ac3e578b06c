/*
 * Draws a percentage as a navy bar on white and reports the same number to accessibility tools.
 */
#include "install/progress_bar.h"

#include <string>

#include "install/templates.h"
#include "platform/ui/drawing_context.h"

namespace install {

void ProgressBar::setPercent(int percent) {
  percent_ = percent;
  repaint();
}

void ProgressBar::paint(platform::DrawingContext& dc) {
  platform::Size area = size();
  dc.fill({0, 0, area.width, area.height}, platform::kWhite);
  // At 33 percent of a width of 50 this is 3400 / 200 = 17, the exact 16.5 rounded up.
  int filled = (percent_ * area.width * 2 + 100) / 200;  // rounded
  dc.fill({0, 0, filled, area.height}, kNavy);
}

platform::AccessibleText ProgressBar::accessibleText() const {
  platform::AccessibleText t(platform::AccessibleRole::ProgressBar, "",
                             std::to_string(percent_) + "%");
  t.number = percent_;
  t.maximum = 100;
  return t;
}

}  // namespace install
