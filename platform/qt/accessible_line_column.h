#pragma once
// A scroll-only column read by a screen reader as the read-only multi-line edit it stands for:
// named by its label, its lines as its text.
#include <QAccessibleInterface>
#include <QObject>
#include <QString>

namespace platform::qt {

// The toolkit's accessible object of a LineColumn; null for any other object.
QAccessibleInterface* AccessibleLineColumn(const QString& key, QObject* object);

}  // namespace platform::qt
