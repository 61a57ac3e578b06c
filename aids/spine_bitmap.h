#pragma once
// The book's spine between the two pages of a book window: the spine picture stretched over the
// gap between the page frames.
#include "platform/custom_control.h"
#include "platform/dialog.h"

namespace aids {

// The picture of the spine (the spine control is core::kSpine).
constexpr int kSpinePicture = 1803;

class SpineBitmap : public platform::CustomControl {
 public:
  explicit SpineBitmap(platform::Size stretched) : stretched_(stretched) {}

  // The gap between the pages of `dialog`, measured on the screen: from the right edge of the
  // left page to the left edge of the right one, and from the top of the right page to the
  // bottom of the left one.
  static platform::Size GapBetweenPages(const platform::Dialog& dialog);

  platform::Size stretchedSize() const { return stretched_; }
  // Loads the picture, stretches its top-left part as large as the control and frees it.
  void paint(platform::DrawingContext& dc) override;

 private:
  platform::Size stretched_;
};

}  // namespace aids
