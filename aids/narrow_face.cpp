#include "aids/narrow_face.h"

#include <algorithm>

namespace aids {

const platform::Font& NarrowFaces::face(int height) const {
  std::optional<platform::Font>& slot = faces_[static_cast<std::size_t>(height - kSmallest)];
  if (!slot) slot.emplace(platform::FontRequest{platform::kNarrowFace, height});
  return *slot;
}

// A text's width grows with the face's height, nearly in proportion: the size is estimated from
// the width in the largest face, then the estimate and the size above it are measured. Each size
// measured is a face the toolkit has to set up, which costs far more than measuring in it.
int NarrowFaces::heightFitting(const std::string& text, int room) const {
  const int widest = widthAt(text, kLargest);
  if (widest <= room) return kLargest;
  int height =
      std::clamp(kLargest * std::max(room, 0) / std::max(widest, 1), kSmallest - 1, kLargest - 1);
  while (height + 1 < kLargest && widthAt(text, height + 1) <= room) ++height;
  while (height >= kSmallest && widthAt(text, height) > room) --height;
  return height >= kSmallest ? height : 0;
}

}  // namespace aids
