/*
 * Lets a screen reader read the text of a LineColumn or a read-only QLineEdit through the
 * toolkit's text interface. The shared base takes its value, ranges and length from all(), which
 * each subclass overrides to fetch the widget's present text, so nothing is cached and offsets
 * refer to the text at the moment of the question. The factory at the end picks the subclass by
 * the object's type.
 */
#include "platform/ui/qt/accessible_read_only_text.h"

#include <QLineEdit>
#include <algorithm>

#include "platform/ui/qt/accessible_device_pixels.h"
#include "platform/ui/qt/line_column.h"
#include "platform/ui/qt/text.h"

namespace platform::qt {
namespace {

// A text that is read, never typed: no caret, no selection, no editing.
class ReadOnlyTextInterface : public AccessibleWidgetInDevicePixels,
                              public QAccessibleTextInterface {
 public:
  ReadOnlyTextInterface(QWidget* widget, bool multiLine)
      : AccessibleWidgetInDevicePixels(widget, QAccessible::EditableText), multiLine_(multiLine) {}

  // The role given to the base class is EditableText, so the state has to say that nothing can be
  // typed here.
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = false;
    s.readOnly = true;
    s.multiLine = multiLine_;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return all();
    return QAccessibleWidget::text(kind);
  }

  // A negative end means the end of the text. The start is clamped first because it is the lower
  // bound for the end: of "hello", 1 to 3 gives "el", 3 to -1 gives "lo", and 4 to 2 gives an
  // empty string.
  QString text(int startOffset, int endOffset) const override {
    const QString whole = all();
    const int start = std::clamp(startOffset, 0, static_cast<int>(whole.size()));
    const int end = endOffset < 0 ? static_cast<int>(whole.size())
                                  : std::clamp(endOffset, start, static_cast<int>(whole.size()));
    return whole.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(all().size()); }

  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

 protected:
  virtual QString all() const = 0;

 private:
  bool multiLine_;
};

// The lines of a column as an edit gives them, each ended by "\n".
class ColumnInterface : public ReadOnlyTextInterface {
 public:
  explicit ColumnInterface(LineColumn* column) : ReadOnlyTextInterface(column, true) {}

 private:
  // Breaks are unified before anything is counted, so characterCount() and the offsets agree with
  // what text() returns.
  QString all() const override {
    return UnifyLineBreaks(static_cast<LineColumn*>(widget())->text());
  }
};

class ReadOnlyLineInterface : public ReadOnlyTextInterface {
 public:
  explicit ReadOnlyLineInterface(QLineEdit* line) : ReadOnlyTextInterface(line, false) {}

 private:
  QString all() const override { return static_cast<QLineEdit*>(widget())->text(); }
};

}  // namespace

// A line edit is read-only from its creation (style::ReadOnly) and stays so.
QAccessibleInterface* AccessibleReadOnlyText(const QString&, QObject* object) {
  // An editable line edit gets null like any other object, since the fixed answers about caret and
  // selection would be untrue for it.
  if (auto* column = dynamic_cast<LineColumn*>(object)) return new ColumnInterface(column);
  auto* line = qobject_cast<QLineEdit*>(object);
  if (line != nullptr && line->isReadOnly()) return new ReadOnlyLineInterface(line);
  return nullptr;
}

}  // namespace platform::qt
