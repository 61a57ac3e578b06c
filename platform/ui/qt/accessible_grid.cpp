/*
 * Presents a dialog's painted grid cells to a screen reader as one table placed between the dialog
 * and the cells. A child widget counts as a cell when its AccessibleText gives a row of zero or
 * more. DialogInterface filters the toolkit's own child list and puts the table where the first
 * cell stands; GridInterface then finds the cells again from the dialog's children on each
 * question, so it keeps no list that could go stale. GridOf leads from a cell back to that same
 * table through its parent dialog.
 */
#include "platform/ui/qt/accessible_grid.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "platform/ui/qt/accessibility.h"
#include "platform/ui/qt/accessible_device_pixels.h"
#include "platform/ui/qt/dialog_controls.h"
#include "platform/ui/qt/text.h"

namespace platform::qt {
namespace {

// The grid place of a child widget; row -1 outside any grid.
AccessibleText GridPlaceOf(const QObject* object) {
  // This casts across to an unrelated base, which works only because the widget's class derives
  // from both QObject and AccessibleSurface; a null object or a plain widget takes the default
  // branch.
  const auto* surface = dynamic_cast<const AccessibleSurface*>(object);
  return surface != nullptr ? surface->accessibleText() : AccessibleText{};
}

bool InGrid(const QObject* object) {
  return GridPlaceOf(object).row >= 0;
}

// The cells of one dialog, in the dialog's order, read as a table of rows and columns.
class GridInterface : public QAccessibleInterface, public QAccessibleTableInterface {
 public:
  explicit GridInterface(QWidget* dialog) : dialog_(dialog) {}

  // Indexes hold only for the moment of the call: the order is that of QObject::children(), which
  // changes when widgets are added, removed, raised or lowered.
  std::vector<QAccessibleInterface*> cells() const {
    std::vector<QAccessibleInterface*> found;
    if (dialog_.isNull()) return found;
    for (QObject* child : dialog_->children()) {
      if (child->isWidgetType() && InGrid(child)) {
        // The toolkit caches one accessible object per widget, so repeated calls give the same
        // pointers and indexOfChild can compare by address.
        found.push_back(QAccessible::queryAccessibleInterface(child));
      }
    }
    return found;
  }

  bool isValid() const override { return !dialog_.isNull(); }
  // No QObject stands behind the table, so it can't be looked up by object; DialogInterface
  // reaches it by its registered id.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return dialogInterface()->window(); }
  QAccessibleInterface* parent() const override { return dialogInterface(); }
  QAccessibleInterface* child(int index) const override {
    const auto all = cells();
    return index >= 0 && index < static_cast<int>(all.size()) ? all[index] : nullptr;
  }
  int childCount() const override { return static_cast<int>(cells().size()); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto all = cells();
    const auto it = std::find(all.begin(), all.end(), child);
    return it != all.end() ? static_cast<int>(it - all.begin()) : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (QAccessibleInterface* cell : cells()) {
      if (cell->rect().contains(x, y)) return cell;
    }
    return nullptr;
  }
  QString text(QAccessible::Text) const override { return {}; }
  void setText(QAccessible::Text, const QString&) override {}
  // United with a null rectangle, the first cell's place comes out unchanged, so a table without
  // cells has a null place. Cells 20 wide at x 10 and x 40 give a table 50 wide from x 10.
  QRect rect() const override {
    QRect whole;
    for (QAccessibleInterface* cell : cells()) whole |= cell->rect();
    return whole;
  }
  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override {
    QAccessible::State s;
    const QAccessible::State dialog = dialogInterface()->state();
    s.invisible = dialog.invisible;
    s.offscreen = dialog.offscreen;
    return s;
  }
  // The caller gets a void pointer and reads it as the table interface, so the cast to that base
  // must come first: with two bases its address differs from that of the object.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                               : nullptr;
  }

  // The table.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // If two cells claim the same place, the first in child order wins; a hole in the grid gives
  // null.
  QAccessibleInterface* cellAt(int row, int column) const override {
    for (QAccessibleInterface* cell : cells()) {
      const AccessibleText t = GridPlaceOf(cell->object());
      if (t.row == row && t.column == column) return cell;
    }
    return nullptr;
  }
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> selected;
    for (QAccessibleInterface* cell : cells()) {
      if (GridPlaceOf(cell->object()).selected) selected << cell;
    }
    return selected;
  }
  QString columnDescription(int column) const override {
    for (QAccessibleInterface* cell : cells()) {
      const AccessibleText t = GridPlaceOf(cell->object());
      if (t.column == column) return ToQt(t.columnName);
    }
    return {};
  }
  QString rowDescription(int) const override { return {}; }
  // Selection is known per cell only, so whole rows and columns read as unselected even when all
  // their cells are selected, and requests to change that are refused.
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return extent(&AccessibleText::column); }
  int rowCount() const override { return extent(&AccessibleText::row); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  QAccessibleInterface* dialogInterface() const {
    return QAccessible::queryAccessibleInterface(dialog_.data());
  }
  // The count is the highest index plus one, not the number of different indexes: cells in rows 0
  // and 2 give 3 rows, and no cells give 0.
  int extent(int AccessibleText::*index) const {
    int last = -1;
    for (QAccessibleInterface* cell : cells()) {
      last = std::max(last, GridPlaceOf(cell->object()).*index);
    }
    return last + 1;
  }

  QPointer<QWidget> dialog_;
};

// A dialog as the toolkit reads it, with its grid cells behind one table.
class DialogInterface : public AccessibleWidgetInDevicePixels {
 public:
  explicit DialogInterface(QWidget* dialog)
      : AccessibleWidgetInDevicePixels(dialog, QAccessible::Dialog) {}
  // Registering handed the table to the toolkit's cache, so it must be deleted through its id,
  // never directly.
  ~DialogInterface() override {
    if (gridId_ != 0) QAccessible::deleteAccessibleInterface(gridId_);
  }

  // Null while the dialog has no grid cells.
  QAccessibleInterface* grid() const {
    // The cells are looked for only until the table is made; after that the same table is returned
    // for as long as this object lives.
    if (gridId_ == 0) {
      if (!hasGrid()) return nullptr;
      gridId_ = QAccessible::registerAccessibleInterface(new GridInterface(widget()));
    }
    return QAccessible::accessibleInterface(gridId_);
  }

  int childCount() const override { return static_cast<int>(children().size()); }
  QAccessibleInterface* child(int index) const override {
    const auto all = children();
    return index >= 0 && index < static_cast<int>(all.size()) ? all[index] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto all = children();
    const auto it = std::find(all.begin(), all.end(), child);
    return it != all.end() ? static_cast<int>(it - all.begin()) : -1;
  }

 private:
  // The base class's childCount and child are named explicitly: this class's own go through
  // children() to grid() and back here, which would recurse without end while no table exists.
  bool hasGrid() const {
    for (int k = 0; k < QAccessibleWidget::childCount(); ++k) {
      QAccessibleInterface* c = QAccessibleWidget::child(k);
      if (c != nullptr && InGrid(c->object())) return true;
    }
    return false;
  }
  // A toolkit list of label, cell, cell, button becomes label, table, button, so indexes here
  // differ from the base class's after the second cell.
  std::vector<QAccessibleInterface*> children() const {
    std::vector<QAccessibleInterface*> all;
    bool gridPlaced = false;
    for (int k = 0; k < QAccessibleWidget::childCount(); ++k) {
      QAccessibleInterface* c = QAccessibleWidget::child(k);
      if (c == nullptr) continue;
      if (!InGrid(c->object())) {
        all.push_back(c);
      } else if (!std::exchange(gridPlaced, true)) {
        all.push_back(grid());
      }
    }
    return all;
  }

  // Zero means that no table is registered yet; mutable because const questions about children
  // create it.
  mutable QAccessible::Id gridId_ = 0;
};

}  // namespace

QAccessibleInterface* AccessibleDialog(const QString&, QObject* object) {
  auto* dialog = dynamic_cast<DialogWidget*>(object);
  return dialog != nullptr ? new DialogInterface(dialog) : nullptr;
}

// Only the direct parent is asked, so a cell nested deeper inside the dialog gets null.
QAccessibleInterface* GridOf(const QWidget* cell) {
  auto* dialog =
      dynamic_cast<DialogInterface*>(QAccessible::queryAccessibleInterface(cell->parentWidget()));
  return dialog != nullptr ? dialog->grid() : nullptr;
}

}  // namespace platform::qt
