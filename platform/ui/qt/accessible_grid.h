#pragma once
// The cells that a dialog paints in a grid (AccessibleText::row and column), read as one table
// between the dialog and its cells, so that a screen reader can say a cell's row, column and
// column heading.
#include <QAccessibleInterface>
#include <QObject>
#include <QString>
#include <QWidget>

namespace platform::qt {

// The toolkit's accessible object of a dialog: its controls, with its grid cells gathered into
// one table where the first of them stands; null for any other object.
QAccessibleInterface* AccessibleDialog(const QString& key, QObject* object);

// The table that `cell` stands in; null when its dialog has none.
QAccessibleInterface* GridOf(const QWidget* cell);

}  // namespace platform::qt
