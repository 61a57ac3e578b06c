#pragma once
// Texts that a screen reader reads but that nobody types into: a scroll-only column, read as the
// read-only multi-line edit it stands for, and a read-only edit field (a running total). Both are
// named by their label, their text as their text, and neither is told as editable.
#include <QAccessibleInterface>
#include <QObject>
#include <QString>

namespace platform::qt {

// The toolkit's accessible object of a LineColumn or of a read-only line edit; null for any other
// object.
QAccessibleInterface* AccessibleReadOnlyText(const QString& key, QObject* object);

}  // namespace platform::qt
