#pragma once
// The platform's side of a bitmap.
#include <QImage>

#include "platform/ui/bitmap.h"

namespace platform {

struct Bitmap::Impl {
  QImage image;
};

}  // namespace platform
