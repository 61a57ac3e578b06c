#include "aids/spine_bitmap.h"

#include <algorithm>

#include "core/book_controls.h"
#include "platform/bitmap.h"
#include "platform/drawing_context.h"

namespace aids {

platform::Size SpineBitmap::GapBetweenPages(const platform::Dialog& dialog) {
  const platform::Rect left = dialog.controlScreenRect(core::kLeftPage);
  const platform::Rect right = dialog.controlScreenRect(core::kRightPage);
  return {right.left - left.right, left.bottom - right.top};
}

// The source never reaches past the picture, so a control larger than it stretches what there is.
void SpineBitmap::paint(platform::DrawingContext& dc) {
  const auto picture = platform::LoadBitmapResource(kSpinePicture);
  if (!picture) return;
  const platform::Size control = size();
  const platform::Rect source{0, 0, std::min(control.width, picture->width()),
                              std::min(control.height, picture->height())};
  dc.stretchBitmap({0, 0, stretched_.width, stretched_.height}, *picture, source);
}

}  // namespace aids
