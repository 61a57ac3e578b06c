#pragma once
// Fonts by face, height, weight, italic and underline. A face the machine lacks falls back to a
// sans face.
#include <memory>
#include <string>

#include "platform/ui/geometry.h"

namespace platform {

constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;

// The narrow sans face, for a text that must fit a room too small for it in the usual face.
inline constexpr const char* kNarrowFace = "Arial Narrow";

struct FontRequest {
  std::string face = "MS Sans Serif";
  int height = 13;  // character height in pixels
  int weight = kNormalWeight;
  bool italic = false;
  bool underline = false;
};

class Font {
 public:
  explicit Font(const FontRequest& fontRequest = {});
  Font(const Font& other);
  Font& operator=(const Font& other);
  ~Font();

  const FontRequest& fontRequest() const { return fontRequest_; }
  std::string actualFace() const;  // the face the machine uses for it
  // Measured without a drawing context: the size of `text`'s cell, and the height above the
  // base line.
  Size textExtent(const std::string& text) const;
  int ascent() const;

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  FontRequest fontRequest_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
