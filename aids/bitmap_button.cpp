/*
 * Keeps the loaded bitmap beside its number and pixel ratio, so that painting loads it again only
 * when the ratio differs from the last one.
 */
#include "aids/bitmap_button.h"

#include "platform/ui/dialog.h"
#include "platform/ui/drawing_context.h"

namespace aids {

BitmapButton::BitmapButton(int bitmapNumber)
    : number_(bitmapNumber), bitmap_(platform::LoadBitmapResource(bitmapNumber)) {}

void BitmapButton::changeBitmap(int number) {
  number_ = number;
  bitmap_ = platform::LoadBitmapResource(number, ratio_);
  if (id() != 0) repaint();
}

void BitmapButton::paint(platform::DrawingContext& dc) {
  if (dc.pixelRatio() != ratio_) {
    ratio_ = dc.pixelRatio();
    bitmap_ = platform::LoadBitmapResource(number_, ratio_);
  }
  // A number for which no bitmap was loaded leaves the control's surface as it was.
  if (bitmap_) dc.bitmap({0, 0}, *bitmap_);
}

void BitmapButton::leftDown(platform::Point) {
  dialog().sendMessage(kBitmapClicked, id(), 0);
}

void BitmapButton::doubleClick(platform::Point) {}

}  // namespace aids
