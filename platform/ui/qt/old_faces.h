#pragma once
// The faces the programs name by their old names ("MS Sans Serif", "Times New Roman", ...) made
// from faces that Linux desktops carry, at a size whose letters are as wide as the old faces' at
// theirs, so that texts fit the pixel columns and dialog units the programs were laid out for.
#include <QFont>
#include <QString>

namespace platform::qt {

// A font of `face` at `points` (or, when `pixels` > 0, that many pixels high).
QFont OldFace(const QString& face, double points, int pixels = 0);
// The narrow sans face at the size of `font`, for a text that does not fit in `font`.
QFont NarrowFace(const QFont& font);

}  // namespace platform::qt
