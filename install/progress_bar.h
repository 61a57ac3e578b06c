#pragma once
// The progress bar of the target directory dialog: white, its left part navy by the percentage.
#include "platform/ui/custom_control.h"

namespace install {

class ProgressBar : public platform::CustomControl {
 public:
  void setPercent(int percent);
  int percent() const { return percent_; }
  void paint(platform::DrawingContext& dc) override;
  // Read as "40%", named by its template text.
  platform::AccessibleText accessibleText() const override;

 private:
  int percent_ = 0;
};

}  // namespace install
