// What a screen reader is told of the controls the programs draw themselves, read through the
// toolkit's accessibility as the desktop's bridge reads it.
#include "platform/ui/qt/accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <string>
#include <vector>

#include "platform/testing/testing.h"
#include "platform/ui/custom_control.h"
#include "platform/ui/dialog.h"
#include "platform/ui/popup_window.h"
#include "platform/ui/qt/dialog_controls.h"
#include "platform/ui/qt/window_impl.h"

namespace platform {
namespace {

using K = ControlKind;

// A control that tells what the test gives it and counts its clicks.
class Told : public CustomControl {
 public:
  // The text is fixed at construction, so whatever a test wants read must be set on it before the
  // control is made.
  explicit Told(AccessibleText text) : text_(std::move(text)) {}
  AccessibleText accessibleText() const override { return text_; }
  // Any release of the left button counts, wherever it happens; the accessibility press is
  // expected to arrive here as well.
  void leftUp(Point) override { ++clicks; }
  int clicks = 0;

 private:
  AccessibleText text_;
};

// Overrides nothing, so it shows what a custom control is read as when it tells nothing of itself:
// a graphic without a press action.
class Picture : public CustomControl {};

// A decoration that never takes the focus.
class Decoration : public CustomControl {
  bool takesFocus() const override { return false; }
};

// The tests share these controls and rely on their ids and order. Control 10 has a text with a
// mnemonic and 11 has none; 12 and 13 have the same style, so a difference between them comes from
// what is attached. The Group style on 30 starts the radio group that 31 belongs to.
DialogTemplate Controls() {
  return {.name = "READ",
          .caption = "Read",
          .cx = 200,
          .cy = 100,
          .controls = {
              {10, K::Custom, "&Progress", 4, 4, 60, 10},
              {11, K::Custom, "", 4, 20, 20, 10},
              {12, K::Custom, "", 4, 36, 20, 10, style::NoTabStop},
              {13, K::Custom, "", 4, 52, 20, 10, style::NoTabStop},
              {20, K::Edit, "", 80, 4, 60, 12},
              {22, K::Edit, "", 80, 40, 60, 12, style::ReadOnly | style::Right},
              {21, K::ComboEditable, "", 80, 20, 60, 40},
              {30, K::RadioButton, "One", 80, 60, 40, 10, style::Group},
              {31, K::RadioButton, "Two", 80, 72, 40, 10},
              {32, K::CheckBox, "Full", 130, 60, 40, 10},
          }};
}

// The dialog must have been created first, since the interface is looked up from the control's
// widget. Qt owns the interface, so callers do not delete it.
QAccessibleInterface* Read(const Dialog& d, int id) {
  return QAccessible::queryAccessibleInterface(d.controls().widgetOf(id));
}

TEST(Accessibility, CustomControlsTellTheirRoleNameValueAndDescription) {
  Dialog d(Controls());
  AccessibleText gauge(AccessibleRole::ProgressBar, "", "40%");
  // The number gives the bar its value interface, with the maximum as its upper end. The day below
  // sets no number and is expected to have none.
  gauge.number = 40;
  gauge.maximum = 100;
  auto told = std::make_unique<Told>(gauge);
  // The uneven blanks are deliberate: the name read later must have none at its ends and single
  // ones between the words.
  AccessibleText day(AccessibleRole::Cell, "  Tuesday,  5 March   1996 ");
  day.selected = true;
  d.attach(10, std::move(told));
  d.attach(11, std::make_unique<Told>(day));
  d.attach(12, std::make_unique<Picture>());
  testing::Script script;
  ASSERT_TRUE(d.createModeless(nullptr));
  // Set once the widget exists, and read back through the interface beside the role and value that
  // the control itself tells.
  d.setAccessibleDescription(10, "PROGRESS OF THE COPY");

  // The name falls back on the template text, without its mnemonic mark.
  QAccessibleInterface* bar = Read(d, 10);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
  EXPECT_EQ(bar->text(QAccessible::Name), "Progress");
  EXPECT_EQ(bar->text(QAccessible::Value), "40%");
  EXPECT_EQ(bar->text(QAccessible::Description), "PROGRESS OF THE COPY");
  ASSERT_NE(bar->valueInterface(), nullptr);
  EXPECT_EQ(bar->valueInterface()->currentValue().toDouble(), 40);
  EXPECT_EQ(bar->valueInterface()->maximumValue().toDouble(), 100);

  // Blanks that align a text on the screen are not read.
  QAccessibleInterface* cell = Read(d, 11);
  EXPECT_EQ(cell->role(), QAccessible::Cell);
  EXPECT_EQ(cell->text(QAccessible::Name), "Tuesday, 5 March 1996");
  EXPECT_TRUE(cell->state().selected);
  EXPECT_EQ(cell->valueInterface(), nullptr);

  // A cell's press is a click, made from the message loop.
  auto* clicks = static_cast<Told*>(d.customControl(11));
  ASSERT_TRUE(
      cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // Still 0 straight after the action: the press is queued, so a client's call returns before the
  // click's handler runs. Processing the events then delivers exactly one click.
  EXPECT_EQ(clicks->clicks, 0);
  QApplication::processEvents();
  EXPECT_EQ(clicks->clicks, 1);

  QAccessibleInterface* picture = Read(d, 12);
  EXPECT_EQ(picture->role(), QAccessible::Graphic);
  EXPECT_FALSE(picture->actionInterface()->actionNames().contains(
      QAccessibleActionInterface::pressAction()));
  d.destroy();
}

TEST(Accessibility, ADecorationIsOutOfTheFocusChainWhenAttachedBeforeOrAfterItsWidget) {
  Dialog d(Controls());
  d.attach(12, std::make_unique<Picture>());
  d.attach(13, std::make_unique<Decoration>());
  testing::Script script;
  ASSERT_TRUE(d.createModeless(nullptr));
  // Both controls carry NoTabStop in the template, so that style alone does not make a control
  // unfocusable. What differs is the answer of takesFocus.
  EXPECT_TRUE(Read(d, 12)->state().focusable);
  EXPECT_FALSE(Read(d, 13)->state().focusable);
  // Replaces the Picture on a widget that can already take the focus, so attaching has to withdraw
  // that and not merely leave it ungranted.
  d.attach(12, std::make_unique<Decoration>());
  EXPECT_FALSE(Read(d, 12)->state().focusable);
  d.destroy();
}

TEST(Accessibility, AReadOnlyFieldIsReadButNeverToldAsEditable) {
  Dialog d(Controls());
  testing::Script script;
  ASSERT_TRUE(d.createModeless(nullptr));
  d.setAccessibleName(22, "Total");
  d.setText(22, "1,234.50");
  QAccessibleInterface* total = Read(d, 22);
  EXPECT_EQ(total->text(QAccessible::Name), "Total");
  EXPECT_EQ(total->text(QAccessible::Value), "1,234.50");
  EXPECT_TRUE(total->state().readOnly);
  EXPECT_FALSE(total->state().editable);
  ASSERT_NE(total->textInterface(), nullptr);
  EXPECT_EQ(total->textInterface()->text(0, -1), "1,234.50");
  // A client may look for this interface instead of the state, so a read-only field must not offer
  // it. The text interface above stays, or the value could not be read by character.
  EXPECT_EQ(total->editableTextInterface(), nullptr);
  // A field that is typed into stays editable.
  EXPECT_TRUE(Read(d, 20)->state().editable);
  EXPECT_NE(Read(d, 20)->editableTextInterface(), nullptr);
  d.destroy();
}

TEST(Accessibility, FieldsAreNamedByTheDialogAndAComboBoxThroughItsEditField) {
  Dialog d(Controls());
  testing::Script script;
  ASSERT_TRUE(d.createModeless(nullptr));
  d.setAccessibleName(20, "Cost");
  d.setAccessibleName(21, "Category");
  d.setAccessibleDescription(21, "CATEGORY");
  d.setText(20, "35.50");
  d.setText(21, "Fuel");
  EXPECT_EQ(Read(d, 20)->text(QAccessible::Name), "Cost");
  EXPECT_EQ(d.accessibleName(21), "Category");
  // An editable QComboBox holds a QLineEdit with an accessible interface of its own. A name or
  // description given to the combo box has to be passed on to that field, so both are read from
  // there.
  auto* combo = static_cast<QComboBox*>(d.controls().widgetOf(21));
  QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(combo->lineEdit());
  EXPECT_EQ(edit->text(QAccessible::Name), "Category");
  EXPECT_EQ(edit->text(QAccessible::Description), "CATEGORY");
  EXPECT_EQ(edit->textInterface()->text(0, 4), "Fuel");
  d.destroy();
}

// Labels have the id -1 and are matched by their place in the list: a field takes the group box
// title or static text directly before it. The mnemonic mark and the closing colon are dropped, so
// "Text to &Find:" is read as "Text to Find". Field 13 follows another field and gets no name.
TEST(Accessibility, AFieldTakesTheWordsOfTheLabelBeforeIt) {
  Dialog d({.name = "LABELS",
            .caption = "Labels",
            .cx = 200,
            .cy = 100,
            .controls = {
                {-1, K::GroupBox, "Text to &Find:", 4, 4, 100, 30},
                {10, K::Edit, "", 8, 14, 90, 12},
                {-1, K::Static, "Group By:", 4, 40, 40, 10},
                {11, K::ComboDropDownList, "", 50, 40, 60, 40},
                {-1, K::Static, "Category:", 4, 56, 40, 10},
                {12, K::ComboEditable, "", 50, 56, 60, 40},
                {13, K::Edit, "", 120, 56, 60, 12},  // after another field: no label of its own
                {1, K::DefaultButton, "OK", 120, 80, 40, 14},
            }});
  testing::Script script;
  ASSERT_TRUE(d.createModeless(nullptr));
  EXPECT_EQ(d.accessibleName(10), "Text to Find");
  EXPECT_EQ(Read(d, 11)->text(QAccessible::Name), "Group By");
  auto* combo = static_cast<QComboBox*>(d.controls().widgetOf(12));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(combo->lineEdit())->text(QAccessible::Name),
            "Category");
  EXPECT_EQ(d.accessibleName(13), "");
  // A drop-down list, read by the line it shows, is labelled in its relations as well.
  const auto labelledBy = [&](int id) {
    // Collects the names of the objects related to the control as its labels. They are the label's
    // own texts, so the colon that the field's name drops is still there.
    QStringList labels;
    for (const auto& [label, relation] : Read(d, id)->relations(QAccessible::Label)) {
      labels << label->text(QAccessible::Name);
    }
    return labels;
  };
  EXPECT_EQ(labelledBy(11), QStringList{"Group By:"});
  // A name the dialog gives replaces the label's, in the relations too.
  d.setAccessibleName(11, "Grouping");
  EXPECT_EQ(Read(d, 11)->text(QAccessible::Name), "Grouping");
  // If the relation stayed, a client that follows it would still find "Group By:" beside the new
  // name.
  EXPECT_TRUE(labelledBy(11).isEmpty());
  d.setAccessibleName(13, "Cost");
  EXPECT_EQ(Read(d, 13)->text(QAccessible::Name), "Cost");
  d.destroy();
}

TEST(Accessibility, RadioButtonsAreReadAsRadioButtonsAndStayExclusive) {
  Dialog d(Controls());
  testing::Script script;
  ASSERT_TRUE(d.createModeless(nullptr));
  EXPECT_EQ(Read(d, 30)->role(), QAccessible::RadioButton);
  EXPECT_EQ(Read(d, 32)->role(), QAccessible::CheckBox);
  // Both are clicked in turn because exclusiveness shows only when the second choice clears the
  // first.
  d.click(30);
  d.click(31);
  EXPECT_EQ(d.check(30), kUnchecked);
  EXPECT_EQ(d.check(31), kChecked);
  EXPECT_TRUE(Read(d, 31)->state().checked);
  d.destroy();
}

// A window that paints lines of its own.
class Lines : public PopupWindow {
 public:
  // Returns the public list as it stands at the time of the call, so a test can change the
  // window's lines by assigning to parts.
  std::vector<AccessibleText> accessibleParts() const override { return parts; }
  std::vector<AccessibleText> parts;
};

TEST(Accessibility, PartsThatAWindowPaintsAreReadAfterItsButtons) {
  Lines w;
  w.parts = {{AccessibleRole::Heading, "Counts"}, {AccessibleRole::ListItem, "Fuel, 51.6%"}};
  // Only the list item gets a number, so it alone should have a value interface. The 16 is
  // independent of the percentage in its text.
  w.parts[1].number = 16;
  testing::Script script;
  ASSERT_TRUE(w.create(nullptr, "Chart Window", {0, 0}, {300, 200}, kLightGrey));
  w.addButton(302, "&Close", {10, 10, 70, 34});
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w.impl().widgetOrNull());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), "Chart Window");
  // One button and two parts: the button is child 0, the heading 1 and the list item 2.
  ASSERT_EQ(window->childCount(), 3);
  EXPECT_EQ(window->child(0)->role(), QAccessible::Button);
  QAccessibleInterface* slot = window->child(2);
  EXPECT_EQ(slot->role(), QAccessible::ListItem);
  EXPECT_EQ(slot->text(QAccessible::Name), "Fuel, 51.6%");
  EXPECT_EQ(slot->parent(), window);
  // Parent and index must agree with the child list, or a client walking up from a part could not
  // find its way back down.
  EXPECT_EQ(window->indexOfChild(slot), 2);
  EXPECT_EQ(slot->valueInterface()->currentValue().toDouble(), 16);
  EXPECT_EQ(window->child(1)->valueInterface(), nullptr);

  // The parts are read afresh: the next page's lines replace the first page's.
  w.parts = {{AccessibleRole::ListItem, "Oil, 48.4%"}};
  // The button and the single new part. Index 2, valid a moment ago, must now give null; the old
  // slot pointer is not used again.
  EXPECT_EQ(window->childCount(), 2);
  EXPECT_EQ(window->child(1)->text(QAccessible::Name), "Oil, 48.4%");
  EXPECT_EQ(window->child(2), nullptr);
}

TEST(Accessibility, CellsOfAGridAreReadAsOneTableWithTheirRowsColumnsAndHeadings) {
  Dialog d(Controls());
  // Texts number the places of a grid two columns wide from 1: row 0, column 1 gives 2, and row 1,
  // column 0 gives 3.
  const auto cell = [](int row, int column, const char* heading, bool selected) {
    AccessibleText t(AccessibleRole::Cell, std::to_string(row * 2 + column + 1));
    t.row = row;
    t.column = column;
    t.columnName = heading;
    t.selected = selected;
    return t;
  };
  // The cells lie on a diagonal, which leaves places (0, 0) and (1, 1) empty. The table must take
  // its size from the rows and columns told, not from the number of cells.
  d.attach(10, std::make_unique<Told>(cell(0, 1, "Monday", false)));
  d.attach(11, std::make_unique<Told>(cell(1, 0, "Sunday", true)));
  testing::Script script;
  ASSERT_TRUE(d.createModeless(nullptr));
  QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(d.controls().widget.data());
  ASSERT_NE(dialog, nullptr);
  // The two cells stand behind one table, where the first of them stands among the controls.
  QAccessibleInterface* table = dialog->child(0);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(table->parent(), dialog);
  EXPECT_EQ(dialog->indexOfChild(table), 0);
  // Controls 10 and 11 have given way to the one table, so control 12 moves up to index 1.
  EXPECT_EQ(dialog->child(1), Read(d, 12));
  ASSERT_EQ(table->childCount(), 2);
  QAccessibleInterface* sunday = Read(d, 11);
  EXPECT_EQ(sunday->parent(), table);
  // Among the table's children the cells keep the order of the controls, and Sunday is second.
  // This index is not its grid position.
  EXPECT_EQ(table->indexOfChild(sunday), 1);
  QAccessibleTableInterface* grid = table->tableInterface();
  ASSERT_NE(grid, nullptr);
  // Two rows and two columns follow from the highest indexes, 1 and 1. The empty place at (1, 1)
  // is inside the grid but has no cell, hence the null below.
  EXPECT_EQ(grid->rowCount(), 2);
  EXPECT_EQ(grid->columnCount(), 2);
  EXPECT_EQ(grid->cellAt(1, 0), sunday);
  EXPECT_EQ(grid->cellAt(1, 1), nullptr);
  // The heading comes from the cell in that column, as the table has no heading cells of its own.
  EXPECT_EQ(grid->columnDescription(1), "Monday");
  EXPECT_EQ(grid->selectedCells(), QList<QAccessibleInterface*>{sunday});
  QAccessibleTableCellInterface* place = sunday->tableCellInterface();
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->rowIndex(), 1);
  EXPECT_EQ(place->columnIndex(), 0);
  EXPECT_EQ(place->table(), table);
  // A control outside any grid is no cell.
  EXPECT_EQ(Read(d, 12)->tableCellInterface(), nullptr);
  d.destroy();
}

TEST(Accessibility, TheProgramIsAnnouncedByItsSpokenNameAndKeepsItsOwnName) {
  QAccessibleInterface* program = QAccessible::queryAccessibleInterface(qApp);
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(program->role(), QAccessible::Application);
  EXPECT_EQ(program->text(QAccessible::Name), "platform_tests");
  qt::AnnounceProgramAs("Fendal");
  // The interface fetched before the change gives the new name, so the name is looked up at each
  // reading. The application name is checked next because the spoken name must not replace it.
  EXPECT_EQ(program->text(QAccessible::Name), "Fendal");
  EXPECT_EQ(QApplication::applicationName(), "platform_tests");
  // The application object is shared by the tests of this process, so the spoken name is emptied
  // again.
  qt::AnnounceProgramAs("");
}

}  // namespace
}  // namespace platform
