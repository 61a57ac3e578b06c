/*
 * A Font keeps the spec it was asked for beside the toolkit font built from it once, at
 * construction; copies duplicate both.
 */
#include "platform/font.h"

#include <QFontInfo>
#include <algorithm>

#include "platform/qt/font_impl.h"
#include "platform/qt/old_faces.h"
#include "platform/qt/text.h"

namespace platform {

namespace {

QFont MakeFont(const FontSpec& spec) {
  QFont f = qt::OldFace(qt::ToQt(spec.face), 0, spec.height);
  // A weight outside the range is pulled to its nearer end: 0 becomes 100 and 1000 becomes 900.
  f.setWeight(static_cast<QFont::Weight>(std::clamp(spec.weight, 100, 900)));
  f.setItalic(spec.italic);
  f.setUnderline(spec.underline);
  return f;
}

}  // namespace

Font::Font(const FontSpec& spec) : spec_(spec), impl_(std::make_unique<Impl>()) {
  impl_->font = MakeFont(spec);
}

Font::Font(const Font& other) : spec_(other.spec_), impl_(std::make_unique<Impl>(*other.impl_)) {}

Font& Font::operator=(const Font& other) {
  // The contents are copied into the Impl already owned, so assigning a font to itself does no
  // harm.
  spec_ = other.spec_;
  *impl_ = *other.impl_;
  return *this;
}

Font::~Font() = default;

std::string Font::actualFace() const {
  return qt::FromQt(QFontInfo(impl_->font).family());
}

}  // namespace platform
