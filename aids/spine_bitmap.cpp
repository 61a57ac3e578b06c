#include "aids/spine_bitmap.h"

#include <algorithm>

#include "platform/ui/bitmap.h"
#include "platform/ui/drawing_context.h"

namespace aids {

// The source never reaches past the picture, so a control larger than it stretches what there is.
void SpineBitmap::paint(platform::DrawingContext& dc) {
  const auto picture = platform::LoadBitmapResource(kSpinePicture, dc.pixelRatio());
  if (!picture) return;
  const platform::Size control = size();
  const platform::Rect source{0, 0, std::min(control.width, picture->width()),
                              std::min(control.height, picture->height())};
  dc.stretchBitmap({0, 0, stretched_.width, stretched_.height}, *picture, source);
}

}  // namespace aids
