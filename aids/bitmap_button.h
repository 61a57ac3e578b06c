#pragma once
// A child window that shows a numbered bitmap at its top-left corner, cut to its size. A press of
// the left button tells the dialog with kBitmapClicked (wParam: the control's id). The bitmap is
// drawn for the pixel ratio of the screen that shows it, and again when the window moves to a
// screen of another ratio.
#include <optional>

#include "platform/ui/bitmap.h"
#include "platform/ui/custom_control.h"

namespace aids {

constexpr int kBitmapClicked = 1033;

class BitmapButton : public platform::CustomControl {
 public:
  explicit BitmapButton(int bitmapNumber);

  // Shows bitmap `number` in place of the present one.
  void changeBitmap(int number);
  int bitmapNumber() const { return number_; }

  void paint(platform::DrawingContext& dc) override;
  void leftDown(platform::Point where) override;
  void doubleClick(platform::Point where) override;
  platform::AccessibleText accessibleText() const override;

 private:
  int number_;
  double ratio_ = 1;  // of the surface it was last shown on
  std::optional<platform::Bitmap> bitmap_;
};

}  // namespace aids
