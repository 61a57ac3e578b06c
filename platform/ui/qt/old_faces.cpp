#include "platform/ui/qt/old_faces.h"

#include "platform/ui/font.h"

namespace platform::qt {
namespace {

struct Substitute {
  const char* oldFace;
  const char* face;
  double scale;  // the substitute's size for one unit of the old face's
};

// Liberation Sans is a little narrower than the old sans face: one size up it has the old face's
// average letter width (7 pixels at 8 points) and still fits its digits into the old columns.
constexpr Substitute kSubstitutes[] = {
    {"MS Sans Serif", "Liberation Sans", 9.0 / 8.0}, {"Times New Roman", "Liberation Serif", 1.0},
    {"Courier New", "Liberation Mono", 1.0},         {"Arial", "Liberation Sans", 1.0},
    {"Arial Narrow", "Liberation Sans Narrow", 1.0}, {"MS Serif", "Liberation Serif", 1.0},
};

}  // namespace

QFont OldFace(const QString& face, double points, int pixels) {
  double scale = 1.0;
  QString family = face;
  for (const Substitute& s : kSubstitutes) {
    if (face.compare(QLatin1String(s.oldFace), Qt::CaseInsensitive) == 0) {
      family = QLatin1String(s.face);
      scale = s.scale;
      break;
    }
  }
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);  // what a missing face falls back to
  // The old faces were never kerned: plain text is set without shaping. Outlines are drawn as
  // they are, without the hinter's analysis of each face and glyph that a first paint waits for.
  font.setStyleStrategy(QFont::PreferNoShaping);
  font.setHintingPreference(QFont::PreferNoHinting);
  if (pixels > 0) {
    font.setPixelSize(static_cast<int>(pixels * scale + 0.5));
  } else if (points > 0) {
    font.setPointSizeF(points * scale);
  }
  return font;
}

QFont NarrowFace(const QFont& font) {
  QFont narrow = OldFace(QLatin1String(kNarrowFace), 0, 0);
  if (font.pixelSize() > 0) {
    narrow.setPixelSize(font.pixelSize());
  } else {
    narrow.setPointSizeF(font.pointSizeF());
  }
  narrow.setWeight(font.weight());
  return narrow;
}

}  // namespace platform::qt
