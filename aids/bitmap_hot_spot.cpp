/*
 * Picks the button face anew at each paint from the pressed flag and the focus, so the handlers
 * that alter either ask for a repaint.
 */
#include "aids/bitmap_hot_spot.h"

#include "platform/ui/bitmap.h"
#include "platform/ui/dialog.h"
#include "platform/ui/drawing_context.h"

namespace aids {

void BitmapHotSpot::paint(platform::DrawingContext& dc) {
  if (auto bitmap = platform::LoadButtonFace(id(), pressed_, hasFocus(), dc.pixelRatio()))
    dc.bitmap({0, 0}, *bitmap);
}

void BitmapHotSpot::leftDown(platform::Point) {
  takeFocus();
  pressed_ = true;
  repaint();
  dialog().sendMessage(kBitmapClicked, id(), 0);
}

void BitmapHotSpot::leftUp(platform::Point) {
  pressed_ = false;
  repaint();
}

void BitmapHotSpot::doubleClick(platform::Point) {}

void BitmapHotSpot::focusIn() {
  repaint();
}

void BitmapHotSpot::focusOut() {
  // The focus can leave before the button is released; the pressed face must not stay behind.
  pressed_ = false;
  repaint();
}

}  // namespace aids
