#pragma once
// Bitmaps: pictures to draw, button faces and icons; also the surface that a drawing context can
// render into (tests look at its pixels).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/color.h"
#include "platform/geometry.h"

namespace platform {

class Bitmap {
 public:
  Bitmap();  // empty
  Bitmap(int width, int height, Color fill = kWhite);
  Bitmap(const Bitmap& other);
  Bitmap& operator=(const Bitmap& other);
  ~Bitmap();

  // Reads a BMP or PNG file; an empty bitmap when it cannot.
  static Bitmap load(const std::string& fileName);
  bool save(const std::string& fileName) const;  // PNG

  bool isEmpty() const;
  Size size() const;
  int width() const { return size().width; }
  int height() const { return size().height; }
  Color pixel(int x, int y) const;
  void setPixel(int x, int y, Color color);

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// The program's numbered bitmap resources (bitmap button faces, pictures).
using BitmapProvider = std::function<std::optional<Bitmap>(int number)>;
void SetBitmapProvider(BitmapProvider provider);
std::optional<Bitmap> LoadBitmapResource(int number);

// The faces of the bitmap push button `id`: the bitmaps id + 1000 (normal), id + 3000 (pressed)
// and id + 5000 (focused). A missing pressed or focused face gives the normal one.
constexpr int kNormalFace = 1000;
constexpr int kPressedFace = 3000;
constexpr int kFocusedFace = 5000;
std::optional<Bitmap> LoadButtonFace(int id, bool pressed, bool focused);

}  // namespace platform
