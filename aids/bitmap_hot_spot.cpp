#include "aids/bitmap_hot_spot.h"

#include "platform/dialog.h"
#include "platform/drawing_context.h"

namespace aids {
namespace {

constexpr int kNormalFace = 1000;
constexpr int kPressedFace = 3000;
constexpr int kFocusedFace = 5000;

}  // namespace

// A missing pressed or focused face falls back on the normal one.
void BitmapHotSpot::paint(platform::DrawingContext& dc) {
  const int face = pressed_ ? kPressedFace : hasFocus() ? kFocusedFace : kNormalFace;
  auto bitmap = platform::LoadBitmapResource(id() + face);
  if (!bitmap) bitmap = platform::LoadBitmapResource(id() + kNormalFace);
  if (bitmap) dc.bitmap({0, 0}, *bitmap);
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
  pressed_ = false;
  repaint();
}

}  // namespace aids
