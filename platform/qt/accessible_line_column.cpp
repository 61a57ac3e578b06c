/*
 * Presents a LineColumn to the toolkit as read-only, multi-line text. The factory wraps the widget
 * in a ColumnInterface, and interface_cast hands out its text side. Nothing is cached: each
 * question about the text reads the widget again, and offsets count characters after the line
 * breaks are unified.
 */
#include "platform/qt/accessible_line_column.h"

#include <QAccessibleWidget>
#include <algorithm>

#include "platform/qt/line_column.h"
#include "platform/qt/text.h"

namespace platform::qt {
namespace {

class ColumnInterface : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ColumnInterface(LineColumn* column)
      : QAccessibleWidget(column, QAccessible::EditableText) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast moves the pointer to the second base, which the caller expects behind the void*.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The lines as an edit gives them, each ended by "\n".
  QString text(int startOffset, int endOffset) const override {
    const QString all = lines();
    const int start = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    // A negative end means the end of the text. Of 10 characters, (3, -1) gives the last seven,
    // (8, 20) the last two, and (6, 2) nothing, as the end is raised to the start.
    const int end = endOffset < 0 ? static_cast<int>(all.size())
                                  : std::clamp(endOffset, start, static_cast<int>(all.size()));
    return all.mid(start, end - start);
  }
  using QAccessibleWidget::text;
  // Must count the same unified string that text() cuts from, or offsets would drift.
  int characterCount() const override { return static_cast<int>(lines().size()); }

  // Nothing is selected and there is no caret: the column is only scrolled.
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

 private:
  // The cast needs no check because the factory makes this object only for a LineColumn.
  QString lines() const { return UnifyLineBreaks(static_cast<LineColumn*>(widget())->text()); }
};

}  // namespace

QAccessibleInterface* AccessibleLineColumn(const QString&, QObject* object) {
  auto* column = dynamic_cast<LineColumn*>(object);
  return column != nullptr ? new ColumnInterface(column) : nullptr;
}

}  // namespace platform::qt
