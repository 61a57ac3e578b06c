#pragma once
// The narrow sans face at the sizes a summary button may fall back on, for a number too wide for
// its column in the button's own face: the largest size in which the text fits is chosen.
#include <array>
#include <optional>
#include <string>

#include "platform/ui/font.h"

namespace aids {

class NarrowFaces {
 public:
  // From the dialog font's height down to the smallest that stays legible.
  static constexpr int kLargest = 13;
  static constexpr int kSmallest = 7;

  // The height of the largest narrow face in which `text` is at most `room` pixels wide, or 0
  // when it fits in none.
  int heightFitting(const std::string& text, int room) const;
  // The face of that height (kSmallest to kLargest), made when first asked for.
  const platform::Font& face(int height) const;

 private:
  int widthAt(const std::string& text, int height) const {
    return face(height).textExtent(text).width;
  }

  mutable std::array<std::optional<platform::Font>, kLargest - kSmallest + 1> faces_;
};

}  // namespace aids
