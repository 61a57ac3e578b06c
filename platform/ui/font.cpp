/*
 * Turns a font request into a Qt font held in an Impl object, and takes face name, text size and
 * ascent from that font. The request is kept beside it unchanged, so the face asked for and the
 * face in use can differ.
 */
#include "platform/ui/font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>

#include "platform/ui/qt/font_impl.h"
#include "platform/ui/qt/old_faces.h"
#include "platform/ui/qt/text.h"

namespace platform {

namespace {

QFont MakeFont(const FontRequest& fontRequest) {
  QFont f = qt::OldFace(qt::ToQt(fontRequest.face), 0, fontRequest.height);
  // A weight outside 100 to 900 moves to the nearer end: 0 becomes 100 and 1000 becomes 900.
  f.setWeight(static_cast<QFont::Weight>(std::clamp(fontRequest.weight, 100, 900)));
  f.setItalic(fontRequest.italic);
  f.setUnderline(fontRequest.underline);
  return f;
}

}  // namespace

Font::Font(const FontRequest& fontRequest)
    : fontRequest_(fontRequest), impl_(std::make_unique<Impl>()) {
  impl_->font = MakeFont(fontRequest);
}

Font::Font(const Font& other)
    : fontRequest_(other.fontRequest_), impl_(std::make_unique<Impl>(*other.impl_)) {}

// Copies into the Impl this font already owns, so a reference taken earlier from impl() stays
// valid.
Font& Font::operator=(const Font& other) {
  fontRequest_ = other.fontRequest_;
  *impl_ = *other.impl_;
  return *this;
}

Font::~Font() = default;

std::string Font::actualFace() const {
  return qt::FromQt(QFontInfo(impl_->font).family());
}

Size Font::textExtent(const std::string& text) const {
  const QFontMetrics metrics(impl_->font);
  return {metrics.horizontalAdvance(qt::ToQt(text)), metrics.height()};
}

int Font::ascent() const {
  return QFontMetrics(impl_->font).ascent();
}

}  // namespace platform
