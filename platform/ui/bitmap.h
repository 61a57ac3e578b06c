#pragma once
// Bitmaps: pictures to draw, button faces and icons; also the surface that a drawing context can
// render into (tests look at its pixels).
//
// A bitmap has a size in the pixels of the layout and a pixel ratio: a picture for a screen with
// two device pixels to each layout pixel holds twice as many pixels each way, and drawing into it
// in layout pixels draws at the screen's full density. Drawn on a window, it covers its size in
// layout pixels whatever its ratio.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

namespace platform {

class Bitmap {
 public:
  Bitmap();  // empty
  Bitmap(int width, int height, Color fill = kWhite);
  // `size` in layout pixels, holding size x ratio pixels each way (at least one).
  Bitmap(Size size, double ratio, Color fill = kWhite);
  Bitmap(const Bitmap& other);
  Bitmap& operator=(const Bitmap& other);
  ~Bitmap();

  // Reads a BMP or PNG file; an empty bitmap when it cannot.
  static Bitmap load(const std::string& fileName);
  bool save(const std::string& fileName) const;  // PNG

  bool isEmpty() const;
  Size size() const;  // in layout pixels
  int width() const { return size().width; }
  int height() const { return size().height; }
  double ratio() const;
  // The pixels it holds, and one of them (a ratio of 1 gives the size and the layout's pixels).
  Size pixelSize() const;
  Color pixel(int x, int y) const;
  void setPixel(int x, int y, Color color);

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// The sizes, in pixels, in which desktops show a program's icon.
constexpr int kDesktopIconSizes[] = {16, 32, 48, 64, 128, 256};
// The sizes a window's own icon comes in (title bar, task switcher, at up to twice the scale):
// the large ones of the menus would cost the start a picture of 256 pixels square.
constexpr int kWindowIconSizes[] = {16, 32, 48, 64};

// The program's numbered bitmap resources (bitmap button faces, pictures), drawn for the pixel
// ratio of the surface that shows them.
using BitmapProvider = std::function<std::optional<Bitmap>(int number, double ratio)>;
void SetBitmapProvider(BitmapProvider provider);
std::optional<Bitmap> LoadBitmapResource(int number, double ratio = 1);

// The faces of the bitmap push button `id`: the bitmaps id + 1000 (normal), id + 3000 (pressed)
// and id + 5000 (focused). A missing pressed or focused face gives the normal one.
constexpr int kNormalFace = 1000;
constexpr int kPressedFace = 3000;
constexpr int kFocusedFace = 5000;
std::optional<Bitmap> LoadButtonFace(int id, bool pressed, bool focused, double ratio = 1);

}  // namespace platform
