#pragma once
// The platform's side of a font.
#include <QFont>

#include "platform/ui/font.h"

namespace platform {

struct Font::Impl {
  QFont font;
};

}  // namespace platform
