/*
 * Keeps a picture in a QImage inside Impl and measures it in two units: size() answers in layout
 * pixels, while pixelSize(), pixel() and setPixel() work on the pixels actually stored. Numbered
 * resources come from one provider function shared by the whole process, so SetBitmapProvider has
 * to run before a lookup can find anything. LoadButtonFace turns a button's state into a resource
 * number and goes through the same lookup.
 */
#include "platform/ui/bitmap.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/qt/bitmap_impl.h"
#include "platform/ui/qt/file_names.h"

namespace platform {

namespace {

// Built at the first call, so a provider can be installed even while other static objects are
// still being constructed.
BitmapProvider& Provider() {
  static BitmapProvider provider;
  return provider;
}

}  // namespace

Bitmap::Bitmap() : impl_(std::make_unique<Impl>()) {}

Bitmap::Bitmap(int width, int height, Color fill) : Bitmap() {
  impl_->image = QImage(width, height, QImage::Format_RGB32);
  impl_->image.fill(QColor(fill.red, fill.green, fill.blue));
}

Bitmap::Bitmap(Size size, double ratio, Color fill) : Bitmap() {
  const auto pixels = [ratio](int length) {
    // A length of 5 at ratio 1.5 gives lround(7.5) = 8 pixels; the minimum of 1 keeps a zero
    // length from producing a null image.
    return std::max(1, static_cast<int>(std::lround(length * ratio)));
  };
  impl_->image = QImage(pixels(size.width), pixels(size.height), QImage::Format_RGB32);
  impl_->image.setDevicePixelRatio(ratio);
  impl_->image.fill(QColor(fill.red, fill.green, fill.blue));
}

Bitmap::Bitmap(const Bitmap& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}

// Copies into the existing Impl, so a reference taken from impl() stays valid.
Bitmap& Bitmap::operator=(const Bitmap& other) {
  *impl_ = *other.impl_;
  return *this;
}

Bitmap::~Bitmap() = default;

Bitmap Bitmap::load(const std::string& fileName) {
  Bitmap b;
  b.impl_->image.load(qt::FileNameToQt(fileName));
  return b;
}

bool Bitmap::save(const std::string& fileName) const {
  return impl_->image.save(qt::FileNameToQt(fileName), "PNG");
}

bool Bitmap::isEmpty() const {
  return impl_->image.isNull();
}

Size Bitmap::size() const {
  const QSizeF layout = impl_->image.deviceIndependentSize();
  return {static_cast<int>(std::lround(layout.width())),
          static_cast<int>(std::lround(layout.height()))};
}

double Bitmap::ratio() const {
  return impl_->image.devicePixelRatio();
}

Size Bitmap::pixelSize() const {
  return {impl_->image.width(), impl_->image.height()};
}

Color Bitmap::pixel(int x, int y) const {
  // Outside the picture the answer is a default Color, which is black.
  if (!impl_->image.valid(x, y)) return {};
  const QRgb p = impl_->image.pixel(x, y);
  return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
          static_cast<std::uint8_t>(qBlue(p))};
}

void Bitmap::setPixel(int x, int y, Color color) {
  if (impl_->image.valid(x, y))
    impl_->image.setPixel(x, y, qRgb(color.red, color.green, color.blue));
}

void SetBitmapProvider(BitmapProvider provider) {
  Provider() = std::move(provider);
}

std::optional<Bitmap> LoadBitmapResource(int number, double ratio) {
  if (!Provider()) return std::nullopt;
  return Provider()(number, ratio);
}

std::optional<Bitmap> LoadButtonFace(int id, bool pressed, bool focused, double ratio) {
  // Pressed wins over focused. Button 7, pressed, looks for 3007 and, if that is missing, for
  // 1007.
  const int face = pressed ? kPressedFace : focused ? kFocusedFace : kNormalFace;
  std::optional<Bitmap> bitmap = LoadBitmapResource(id + face, ratio);
  if (!bitmap && face != kNormalFace) bitmap = LoadBitmapResource(id + kNormalFace, ratio);
  return bitmap;
}

}  // namespace platform
