#pragma once
// A bitmap push button whose press (not its release) tells the dialog, with kBitmapClicked
// (wParam: the control's id). It shows the faces of the dialog's bitmap buttons: bitmap id + 1000,
// + 3000 while pressed, + 5000 while it has the focus.
#include "aids/bitmap_button.h"

namespace aids {

class BitmapHotSpot : public platform::CustomControl {
 public:
  void paint(platform::DrawingContext& dc) override;
  void leftDown(platform::Point where) override;
  void leftUp(platform::Point where) override;
  void doubleClick(platform::Point where) override;
  void focusIn() override;
  void focusOut() override;
  platform::AccessibleText accessibleText() const override;

 private:
  bool pressed_ = false;
};

}  // namespace aids
