#pragma once
// The book's spine between the two pages of a book window: the spine picture stretched over the
// gap between the page frames.
#include "platform/ui/custom_control.h"

namespace aids {

// The picture of the spine (the spine control is core::kSpine).
constexpr int kSpinePicture = 1803;

class SpineBitmap : public platform::CustomControl {
 public:
  explicit SpineBitmap(platform::Size stretched) : stretched_(stretched) {}

  platform::Size stretchedSize() const { return stretched_; }
  // Loads the picture, stretches its top-left part as large as the control and frees it.
  void paint(platform::DrawingContext& dc) override;
  // A decoration: it never takes the focus from a page.
  bool takesFocus() const override { return false; }
  bool drawnAlikeDisabled() const override { return true; }

 private:
  platform::Size stretched_;
};

}  // namespace aids
